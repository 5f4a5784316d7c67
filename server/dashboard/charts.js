// Grouped bar charts drawn as SVG in the page itself: the dashboard loads nothing from elsewhere.
"use strict";

const Charts = (() => {
  const SVG = "http://www.w3.org/2000/svg";
  const HEIGHT = 260;
  const MARGIN = { top: 28, right: 16, bottom: 104, left: 96 };
  const BAR = 14;
  const GROUP_GAP = 14;
  const TICKS = 5;
  const LEGEND_ENTRY = 120;

  function element(name, attributes, parent) {
    const node = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
    if (parent) parent.appendChild(node);
    return node;
  }

  function text(content, attributes, parent) {
    const node = element("text", attributes, parent);
    node.textContent = content;
    return node;
  }

  // A whole step of 1, 2 or 5 times a power of ten that splits the largest value into a few ticks.
  function tickStep(maximum) {
    const raw = Math.max(1, maximum) / TICKS;
    const power = Math.pow(10, Math.floor(Math.log10(raw)));
    const step = [1, 2, 5, 10].map((f) => f * power).find((s) => s >= raw);
    return Math.max(1, Math.round(step));
  }

  // labels: one per group; series: [{name, values}] with one value per label (null draws no bar).
  function bars(container, labels, series) {
    container.replaceChildren();
    if (labels.length === 0) {
      const empty = document.createElement("p");
      empty.className = "hint";
      empty.textContent = "Nothing in this range.";
      container.appendChild(empty);
      return;
    }
    const groupWidth = series.length * BAR + GROUP_GAP;
    const plotWidth = Math.max(480, labels.length * groupWidth, series.length * LEGEND_ENTRY);
    const width = MARGIN.left + plotWidth + MARGIN.right;
    const plotHeight = HEIGHT - MARGIN.top - MARGIN.bottom;
    const svg = element("svg", { viewBox: `0 0 ${width} ${HEIGHT}`, width, height: HEIGHT, role: "img" }, container);

    const maximum = Math.max(1, ...series.flatMap((s) => s.values.filter((v) => v !== null)));
    const step = tickStep(maximum);
    const top = Math.ceil(maximum / step) * step;
    const y = (value) => MARGIN.top + plotHeight - (value / top) * plotHeight;

    const axis = element("g", { class: "axis" }, svg);
    for (let tick = 0; tick <= top; tick += step) {
      element("line", { x1: MARGIN.left, x2: MARGIN.left + plotWidth, y1: y(tick), y2: y(tick) }, axis);
      text(String(tick), { x: MARGIN.left - 6, y: y(tick) + 4, "text-anchor": "end" }, axis);
    }

    labels.forEach((label, group) => {
      const left = MARGIN.left + group * groupWidth + GROUP_GAP / 2;
      series.forEach((s, index) => {
        const value = s.values[group];
        if (value === null || value === undefined) return;
        const bar = element("rect", {
          class: `series-${index % 5}`,
          x: left + index * BAR, y: y(value), width: BAR - 2, height: Math.max(0, y(0) - y(value)),
        }, svg);
        const title = element("title", {}, bar);
        title.textContent = `${label} · ${s.name}: ${value}`;
      });
      const anchorX = left + (series.length * BAR) / 2;
      text(label, {
        x: anchorX, y: MARGIN.top + plotHeight + 12, "text-anchor": "end",
        transform: `rotate(-40 ${anchorX} ${MARGIN.top + plotHeight + 12})`,
      }, svg);
    });

    const legend = element("g", { class: "legend" }, svg);
    series.forEach((s, index) => {
      const x = MARGIN.left + index * LEGEND_ENTRY;
      element("rect", { class: `series-${index % 5}`, x, y: 6, width: 12, height: 12 }, legend);
      text(s.name, { x: x + 18, y: 16 }, legend);
    });
  }

  return { bars };
})();
