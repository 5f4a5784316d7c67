// The operator's dashboard: reads the backend's /dashboard/api endpoints and edits the remote
// configuration. Everything shown is set as text, never as markup: level names and campaign ids
// come from whatever the game clients sent.
"use strict";

const requestToken = document.querySelector('meta[name="dashboard-token"]').content;
const AD_TIMINGS = ["DelayLoadBanner", "DelayLoadRV", "DelayLoadInt", "Interstitial", "RetryTime", "WaitingTime",
  "NumOfRetry"];
const DAY_MS = 24 * 60 * 60 * 1000;

class ApiError extends Error {
  constructor(message, problems) {
    super(message);
    this.problems = problems || [];
  }
}

async function api(path, body) {
  const options = body === undefined ? {} : {
    method: "POST",
    headers: { "Content-Type": "application/json", "X-Dashboard-Token": requestToken },
    body: JSON.stringify(body),
  };
  const response = await fetch(`/dashboard/api/${path}`, options);
  if (response.status === 401) {
    window.location.reload();  // the session ended: the page comes back as the sign-in form
    throw new ApiError("signed out");
  }
  const answer = await response.json().catch(() => ({}));
  if (!response.ok) throw new ApiError(answer.error || `HTTP ${response.status}`, answer.problems);
  return answer;
}

function cell(row, content, className) {
  const td = row.insertCell();
  td.textContent = content === null || content === undefined ? "—" : String(content);
  if (className) td.className = className;
  return td;
}

// One row per item, each cell from one of columns: [value(item), class].
function fillTable(table, items, columns) {
  const body = table.tBodies[0];
  body.replaceChildren();
  if (items.length === 0) {
    const td = body.insertRow().insertCell();
    td.colSpan = table.tHead.rows[0].cells.length;
    td.className = "empty";
    td.textContent = "Nothing in this range.";
    return;
  }
  for (const item of items) {
    const row = body.insertRow();
    if (item.level) row.dataset.level = item.level;
    for (const [value, className] of columns) cell(row, value(item), className);
  }
}

const percent = (rate) => (rate === null || rate === undefined ? null : `${(rate * 100).toFixed(1)} %`);

function showFunnel(funnel) {
  fillTable(document.getElementById("funnel-table"), funnel.levels, [
    [(l) => (l.position > 0 ? l.position : null)], [(l) => l.level, "text"], [(l) => l.kind, "text"],
    [(l) => l.attempts], [(l) => l.completions], [(l) => percent(l.completionRate)], [(l) => l.players],
    [(l) => l.stopped],
  ]);
  Charts.bars(document.getElementById("funnel-chart"), funnel.levels.map((l) => l.level), [
    { name: "Attempts", values: funnel.levels.map((l) => l.attempts) },
    { name: "Completions", values: funnel.levels.map((l) => l.completions) },
    { name: "Stopped here", values: funnel.levels.map((l) => l.stopped) },
  ]);
  fillTable(document.getElementById("kind-table"), funnel.kinds, [
    [(k) => k.kind, "text"], [(k) => k.attempts], [(k) => k.completions], [(k) => percent(k.completionRate)],
    [(k) => k.stopped],
  ]);
  Charts.bars(document.getElementById("kind-chart"), funnel.kinds.map((k) => k.kind), [
    { name: "Attempts", values: funnel.kinds.map((k) => k.attempts) },
    { name: "Completions", values: funnel.kinds.map((k) => k.completions) },
  ]);
}

function showActivity(activity) {
  fillTable(document.getElementById("activity-table"), activity.days, [
    [(d) => d.day], [(d) => d.sessions], [(d) => d.players],
  ]);
  Charts.bars(document.getElementById("activity-chart"), activity.days.map((d) => d.day), [
    { name: "Sessions", values: activity.days.map((d) => d.sessions) },
    { name: "Players", values: activity.days.map((d) => d.players) },
  ]);
}

function showAds(ads) {
  const metrics = ["loaded", "impressions", "clicks", "closed", "rewards"];
  fillTable(document.getElementById("ads-table"), ads.formats, [
    [(f) => f.format.replace("_", " "), "text"], ...metrics.map((m) => [(f) => f.counts[m]]),
  ]);
  Charts.bars(document.getElementById("ads-chart"), ads.formats.map((f) => f.format.replace("_", " ")),
    metrics.map((m) => ({ name: m[0].toUpperCase() + m.slice(1), values: ads.formats.map((f) => f.counts[m] ?? null) })));
}

function showPromotions(promotions) {
  const campaigns = promotions.campaigns;
  fillTable(document.getElementById("promotions-table"), campaigns, [
    [(c) => c.campaignId, "text"], [(c) => c.name, "text"], [(c) => c.impressions], [(c) => c.clicks],
    [(c) => c.linkImpressions], [(c) => c.linkClicks],
  ]);
  Charts.bars(document.getElementById("promotions-chart"), campaigns.map((c) => c.campaignId), [
    { name: "Impressions", values: campaigns.map((c) => c.impressions) },
    { name: "Clicks", values: campaigns.map((c) => c.clicks) },
  ]);
}

function showLoadError(error) {
  const message = document.getElementById("load-message");
  message.hidden = !error;
  message.textContent = error ? `Could not load the figures: ${error.message}` : "";
}

async function loadFigures() {
  const query = new URLSearchParams({
    from: document.getElementById("range-from").value,
    to: document.getElementById("range-to").value,
  }).toString();
  try {
    const [funnel, activity, ads, promotions] = await Promise.all(
      ["funnel", "activity", "ads", "promotions"].map((name) => api(`${name}?${query}`)));
    showFunnel(funnel);
    showActivity(activity);
    showAds(ads);
    showPromotions(promotions);
    showLoadError(null);
    document.body.dataset.figuresLoaded = "true";
  } catch (error) {
    showLoadError(error);
  }
}

// --- The remote configuration ---

const levelList = document.getElementById("level-list");
let knownLevels = [];
let dragged = null;

function levelItem(name) {
  const item = document.createElement("li");
  item.dataset.level = name;
  const handle = document.createElement("span");
  handle.className = "handle";
  handle.textContent = "⠿";
  handle.title = "Drag to reorder";
  const label = document.createElement("span");
  label.className = "name";
  label.textContent = name;
  item.append(handle, label);
  for (const [text, title, action] of [["↑", "Move up", () => move(item, -1)], ["↓", "Move down", () => move(item, 1)],
    ["✕", "Remove", () => { item.remove(); refreshLevelChoice(); }]]) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "quiet";
    button.textContent = text;
    button.title = title;
    button.addEventListener("click", action);
    item.appendChild(button);
  }
  handle.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    dragged = item;
    item.classList.add("dragging");
    handle.setPointerCapture(event.pointerId);
  });
  return item;
}

function move(item, direction) {
  if (direction < 0 && item.previousElementSibling) levelList.insertBefore(item, item.previousElementSibling);
  if (direction > 0 && item.nextElementSibling) levelList.insertBefore(item.nextElementSibling, item);
}

// While a handle is held, the level moves to wherever the pointer is over the list.
levelList.addEventListener("pointermove", (event) => {
  if (!dragged) return;
  const over = document.elementFromPoint(event.clientX, event.clientY)?.closest("#level-list li");
  if (!over || over === dragged) return;
  const box = over.getBoundingClientRect();
  levelList.insertBefore(dragged, event.clientY < box.top + box.height / 2 ? over : over.nextSibling);
});
for (const type of ["pointerup", "pointercancel"]) {
  levelList.addEventListener(type, () => {
    if (dragged) dragged.classList.remove("dragging");
    dragged = null;
  });
}

function listedLevels() {
  return [...levelList.children].map((item) => item.dataset.level);
}

function refreshLevelChoice() {
  const choice = document.getElementById("level-choice");
  const listed = new Set(listedLevels());
  choice.replaceChildren();
  for (const name of knownLevels.filter((level) => !listed.has(level))) {
    const option = document.createElement("option");
    option.value = name;
    option.textContent = name;
    choice.appendChild(option);
  }
  document.getElementById("level-add").disabled = choice.options.length === 0;
}

function buildAdTimingInputs() {
  const fieldset = document.getElementById("ad-timings");
  for (const name of AD_TIMINGS) {
    const label = document.createElement("label");
    label.textContent = name;
    const input = document.createElement("input");
    input.type = "number";
    input.step = "1";
    input.id = `ad-${name}`;
    label.appendChild(input);
    fieldset.appendChild(label);
  }
}

// The value as typed: a number when it is one, else the text, which the backend refuses clearly.
function numberOf(id) {
  const text = document.getElementById(id).value.trim();
  return text !== "" && Number.isFinite(Number(text)) ? Number(text) : text;
}

function fillConfigForm(config) {
  document.getElementById("cfg-id").value = config.cfgId ?? "";
  document.getElementById("review-level").value = config.reviewLevel ?? "";
  document.getElementById("push-level").value = config.pushNotificationMinLevel ?? "";
  document.getElementById("debug-code").value = config.debugCode ?? "";
  document.getElementById("show-cross-promote").checked = Boolean(config.showCrossPromote);
  for (const name of AD_TIMINGS) document.getElementById(`ad-${name}`).value = config.adsFrequencyDef?.[name] ?? "";
  levelList.replaceChildren(...(config.levelsData || []).map(levelItem));
  refreshLevelChoice();
}

function configFromForm() {
  const adsFrequencyDef = {};
  for (const name of AD_TIMINGS) adsFrequencyDef[name] = numberOf(`ad-${name}`);
  return {
    cfgId: document.getElementById("cfg-id").value.trim(),
    pushNotificationMinLevel: numberOf("push-level"),
    debugCode: document.getElementById("debug-code").value.trim(),
    reviewLevel: numberOf("review-level"),
    showCrossPromote: document.getElementById("show-cross-promote").checked,
    levelsData: listedLevels(),
    adsFrequencyDef,
  };
}

function showConfigMessage(text, isError) {
  const message = document.getElementById("config-message");
  message.textContent = text;
  message.className = `message ${isError ? "error" : "ok"}`;
}

function showHistory(history) {
  const table = document.getElementById("history-table");
  fillTable(table, history, [
    [(v) => v.version], [(v) => new Date(v.savedAtMs).toISOString().replace("T", " ").slice(0, 19), "text"],
    [(v) => v.origin, "text"], [(v) => v.cfgId, "text"], [(v) => v.levelCount],
  ]);
  [...table.tBodies[0].rows].forEach((row, index) => {
    const version = history[index];
    if (!version) return;
    row.dataset.version = version.version;
    const button = document.createElement("button");
    button.type = "button";
    button.className = "quiet rollback";
    button.textContent = "Roll back to this";
    button.addEventListener("click", () => rollBack(version.version));
    row.insertCell().appendChild(button);
  });
}

async function loadConfig() {
  const answer = await api("config");
  knownLevels = answer.levels;
  const problem = document.getElementById("config-problem");
  problem.hidden = !answer.problem;
  problem.textContent = answer.problem ? `The served configuration has a fault: ${answer.problem}` : "";
  if (answer.config) fillConfigForm(answer.config);
  showHistory(answer.history);
}

async function saveConfig(event) {
  event.preventDefault();
  try {
    const answer = await api("config", configFromForm());
    await loadConfig();
    showConfigMessage(`Saved as version ${answer.version}.`, false);
  } catch (error) {
    showConfigMessage([error.message, ...error.problems].join("\n"), true);
  }
}

async function rollBack(version) {
  try {
    const answer = await api("config/rollback", { version });
    await loadConfig();
    showConfigMessage(`Version ${version} is served again, as version ${answer.version}.`, false);
  } catch (error) {
    showConfigMessage([error.message, ...error.problems].join("\n"), true);
  }
}

function isoDay(time) {
  return new Date(time).toISOString().slice(0, 10);
}

function start() {
  const now = Date.now();
  document.getElementById("range-from").value = isoDay(now - 29 * DAY_MS);
  document.getElementById("range-to").value = isoDay(now);
  document.getElementById("range").addEventListener("submit", (event) => {
    event.preventDefault();
    loadFigures();
  });
  buildAdTimingInputs();
  const form = document.getElementById("config-form");
  form.noValidate = true;  // the backend's messages say what is wrong, in the same words every time
  form.addEventListener("submit", saveConfig);
  document.getElementById("level-add").addEventListener("click", () => {
    const choice = document.getElementById("level-choice");
    if (!choice.value) return;
    levelList.appendChild(levelItem(choice.value));
    refreshLevelChoice();
  });
  document.getElementById("sign-out").addEventListener("click", async () => {
    await fetch("/dashboard/logout", { method: "POST", headers: { "X-Dashboard-Token": requestToken } });
    window.location.reload();
  });
  loadFigures();
  loadConfig().then(() => { document.body.dataset.configLoaded = "true"; },
    (error) => showConfigMessage(`Could not load the configuration: ${error.message}`, true));
}

start();
