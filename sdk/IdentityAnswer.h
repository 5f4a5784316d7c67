#pragma once
// Reading the identity endpoint's answer the way the game always has: not as JSON, but by cutting
// every brace and double quote out of the body, splitting the rest at ':' and taking the piece
// after a first piece that reads "ostrakuid" (any case), both pieces trimmed of white space. An
// answer with more members therefore yields the text up to the next ':', comma and following
// member name included; an answer with a blank id counts as the wrong shape.
#include <string>
#include <string_view>

namespace Ostrak {

struct IdentityAnswer {
  enum class Kind {
    Id,          // `id` holds the user id
    WrongShape,  // the first member is not the id
    Unreadable,  // the id member has no value; `error` says so
  };

  Kind kind = Kind::WrongShape;
  std::string id;
  std::string error;

  static IdentityAnswer Parse(std::string_view body);
};

}  // namespace Ostrak
