/*
 * Ties a text component to the language-change event. Start subscribes Refresh and keeps the
 * token; OnDestroy hands the token back, because the listener captures this and must not outlive
 * the component.
 */
#include "text/LocalizedComponent.h"

#include "engine/core/TypeRegistration.h"
#include "sdk/EventListener.h"

#include <algorithm>
#include <cctype>

OSTRAK_REGISTER(LocalizedComponent, "LocalizedComponent") { type.Base<engine::Component>(); }

void LocalizedComponent::Start() {
  if (EventListener* hub = EventListener::Instance())
    languageChanged_ = hub->LanguageChangedEvents.AddListener([this] { Refresh(); });
}

void LocalizedComponent::OnDestroy() {
  // The hub may have gone first when the whole scene is torn down.
  if (EventListener* hub = EventListener::Instance(); hub && languageChanged_)
    hub->LanguageChangedEvents.RemoveListener(languageChanged_);
  languageChanged_ = {};
}

void LocalizedComponent::SetTextUnlessBlank(engine::TextContent& widget, const std::string& text) {
  // all_of is true for an empty range, so an empty text counts as blank too.
  const bool blank =
      std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
  if (!blank) widget.SetText(text);
}
