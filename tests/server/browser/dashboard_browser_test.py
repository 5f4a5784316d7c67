#!/usr/bin/env python3
"""The operator's dashboard in a real browser.

Two headless game runs fill a development backend; headless Chromium then signs in to the
dashboard, checks that the level funnel shows what the runs sent, drags a level to the front of
the configuration's level list and saves it, and tries a malformed change. A third game run must
begin with the level that was moved. Requests without the operator password are refused.

Usage: dashboard_browser_test.py --build BUILD_DIR [--screenshot FILE]
Exits 77 (skipped) only when Chromium or its driver is not installed.
"""

import argparse
import base64
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request
from pathlib import Path

SKIPPED = 77
CHROMIUM = shutil.which("chromium") or shutil.which("chromium-browser")
CHROMEDRIVER = shutil.which("chromedriver")
PASSWORD = "operator-password-for-the-browser-test"
GAME_SECONDS = "30"  # the boot, a few levels and the tracking posts that carry their events
WAIT_SECONDS = 20


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print(f"ok - {message}")


class Backend:
    """ostrak-devserver on a free loopback port, with its own data and a copy of the content."""

    def __init__(self, build, folder):
        self.content = folder / "content"
        shutil.copytree(build / "server-content", self.content)
        self.data = folder / "server-data"
        password_file = folder / "operator-password"
        password_file.write_text(PASSWORD + "\n")
        self.log = open(folder / "server-log.txt", "w")
        self.process = subprocess.Popen(
            [str(build / "ostrak-devserver"), "--port", "0", "--data", str(self.data), "--content",
             str(self.content), "--operator-password-file", str(password_file)],
            stdout=subprocess.PIPE, stderr=self.log, text=True)
        first = self.process.stdout.readline()
        if not first.startswith("listening on "):
            fail(f"the backend did not start: {first!r}")
        self.port = int(first.rsplit(":", 1)[1])
        self.origin = f"http://127.0.0.1:{self.port}"

    def stop(self):
        self.process.terminate()
        code = self.process.wait(timeout=10)
        self.log.close()
        if code != 0:
            fail(f"the backend ended with {code} instead of cleanly; see {self.log.name}")

    def request(self, path, body=None, headers=None):
        """(status, body text) of a request that carries no session."""
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.origin + path, data=data, headers=headers or {})
        try:
            with urllib.request.urlopen(request, timeout=10) as answer:
                return answer.status, answer.read().decode()
        except urllib.error.HTTPError as error:
            return error.code, error.read().decode()

    def served_configuration(self, token):
        """The document the game gets, the way the game gets it."""
        status, answer = self.request(
            "/game/config", {"bundleId": "com.ostrak.puzzles", "ostrakUid": "", "platform": "Android", "buildNumber": 1},
            {"Ostrak-Token": token, "Content-Type": "application/json"})
        if status != 200:
            fail(f"the configuration request was answered {status}: {answer}")
        address = json.loads(answer)["message"]
        with urllib.request.urlopen(address, timeout=10) as document:
            return json.loads(document.read())

    def count(self, sql, *parameters):
        with sqlite3.connect(self.data / "ostrak-devserver.sqlite3") as db:
            return db.execute(sql, parameters).fetchone()[0]


def game_token(build):
    fields = json.loads((build / "assets" / "Data" / "GameInfo.json").read_text())["fields"]
    return fields["ostrakToken"]


def start_game(build, folder, name, game_info):
    """A headless autoplayed run with a data folder of its own (so a player of its own)."""
    report = folder / f"{name}-report.jsonl"
    output = open(folder / f"{name}-output.txt", "w")
    process = subprocess.Popen(
        [str(build / "ostrak-puzzles"), "--headless", "--autoplay", "--seconds", GAME_SECONDS, "--data-dir",
         str(folder / f"{name}-data"), "--game-info", str(game_info), "--report", str(report)],
        stdout=output, stderr=subprocess.STDOUT)
    return process, report, output


def finish_game(run):
    process, report, output = run
    code = process.wait(timeout=120)
    output.close()
    if code != 0:
        fail(f"a game run ended with {code}; see {output.name}")
    return [json.loads(line) for line in report.read_text().splitlines() if line.strip()]


def levels_played(report_lines):
    return [line["level"] for line in report_lines if "level" in line]


def open_browser():
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=1400,2400", "--no-first-run", "--disable-extensions"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(executable_path=CHROMEDRIVER), options=options)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--screenshot", type=Path)
    arguments = parser.parse_args()
    build = arguments.build.resolve()

    if not CHROMIUM or not CHROMEDRIVER:
        print("SKIPPED: Chromium or chromedriver is not installed (Debian packages chromium and chromium-driver)")
        return SKIPPED
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.common.exceptions import StaleElementReferenceException
    from selenium.webdriver.support.ui import WebDriverWait

    folder = Path(tempfile.mkdtemp(prefix="ostrak-dashboard-"))
    backend = Backend(build, folder)
    browser = None
    try:
        token = game_token(build)
        game_info = folder / "GameInfo.json"
        game_info.write_text(json.dumps({
            "apiURL": base64.b64encode(f"{backend.origin}/".encode()).decode(), "ostrakToken": token}))

        runs = [start_game(build, folder, name, game_info) for name in ("first", "second")]
        reports = [finish_game(run) for run in runs]
        first_level = levels_played(reports[0])[0]
        check(all(levels_played(report)[:1] == [first_level] for report in reports),
              f"both game runs began with {first_level}")

        # Without the password nothing is shown or changed.
        status, page = backend.request("/dashboard")
        check(status == 401 and 'name="password"' in page, "the dashboard page asks an anonymous visitor to sign in")
        status, _ = backend.request("/dashboard/api/funnel")
        check(status == 401, "the figures are refused without a session or password")
        before = backend.served_configuration(token)
        status, _ = backend.request("/dashboard/api/config", {**before, "levelsData": ["PinPull_2"]},
                                    {"Content-Type": "application/json"})
        check(status == 401 and backend.served_configuration(token) == before,
              "a configuration change without a session is refused and changes nothing")

        browser = open_browser()
        # The page replaces its body as it signs in and loads: an element found a moment earlier
        # may be gone, which only means "look again".
        wait = WebDriverWait(browser, WAIT_SECONDS, ignored_exceptions=[StaleElementReferenceException])
        browser.get(backend.origin + "/dashboard")
        browser.find_element(By.ID, "password").send_keys("not the password")
        browser.find_element(By.ID, "sign-in").click()
        wait.until(lambda b: "Wrong password." in b.find_element(By.ID, "sign-in-message").text)
        print("ok - a wrong password is refused with a clear message")
        browser.find_element(By.ID, "password").send_keys(PASSWORD)
        browser.find_element(By.ID, "sign-in").click()
        wait.until(lambda b: b.find_element(By.TAG_NAME, "body").get_attribute("data-figures-loaded") == "true")
        wait.until(lambda b: b.find_element(By.TAG_NAME, "body").get_attribute("data-config-loaded") == "true")

        # The funnel shows what the two runs sent: every level's attempts and completions as the
        # backend stored them, the first level attempted and won by both players.
        rows = {}
        for row in browser.find_elements(By.CSS_SELECTOR, "#funnel-table tbody tr[data-level]"):
            cells = [cell.text for cell in row.find_elements(By.TAG_NAME, "td")]
            rows[row.get_attribute("data-level")] = {"attempts": int(cells[3]), "completions": int(cells[4]),
                                                     "players": int(cells[6])}
        check(first_level in rows, f"the funnel table lists {first_level}")
        for level, counts in rows.items():
            stored = {
                "attempts": backend.count("SELECT COUNT(*) FROM events WHERE event_name LIKE 'level_attempts_%' "
                                          "AND value = ?", level),
                "completions": backend.count("SELECT COUNT(*) FROM events WHERE event_name LIKE 'completed_level_%' "
                                             "AND value = ?", level),
            }
            check(counts["attempts"] == stored["attempts"] and counts["completions"] == stored["completions"],
                  f"{level}: {counts['attempts']} attempts and {counts['completions']} completions, as stored")
        # (A run whose configuration answer comes late starts its first level again, a second attempt.)
        shown = rows[first_level]
        check(shown["players"] == 2 and shown["completions"] == 2 and shown["attempts"] >= 2,
              f"{first_level} was attempted and completed by both players")
        check(len(browser.find_elements(By.CSS_SELECTOR, "#funnel-chart svg rect")) > 0, "the funnel is drawn")

        def listed():
            return [item.get_attribute("data-level") for item in browser.find_elements(By.CSS_SELECTOR, "#level-list li")]

        # A removed level is offered again, and added back at the end.
        original = listed()
        last = browser.find_elements(By.CSS_SELECTOR, "#level-list li")[-1]
        last.find_element(By.CSS_SELECTOR, "button[title='Remove']").click()
        offered = [option.get_attribute("value") for option in browser.find_elements(By.CSS_SELECTOR, "#level-choice option")]
        check(listed() == original[:-1] and offered == [original[-1]], f"removing {original[-1]} offers it to add")
        browser.find_element(By.ID, "level-add").click()
        check(listed() == original, f"{original[-1]} is added back at the end")

        # Drag the third level of the list above the first, and save.
        items = browser.find_elements(By.CSS_SELECTOR, "#level-list li")
        moved = original[2]
        handle = items[2].find_element(By.CSS_SELECTOR, ".handle")
        browser.execute_script("arguments[0].scrollIntoView({block: 'center'})", items[0])
        first_box = items[0].rect
        (ActionChains(browser).click_and_hold(handle)
         .move_to_element_with_offset(items[0], 0, -int(first_box["height"] / 4)).release().perform())
        reordered = listed()
        check(reordered == [moved] + original[:2] + original[3:], f"dragging moved {moved} to the front of the list")
        browser.find_element(By.ID, "config-save").click()
        wait.until(lambda b: "Saved as version" in b.find_element(By.ID, "config-message").text)
        served = backend.served_configuration(token)
        check(served["levelsData"] == reordered, "the backend serves the saved level order")
        check(len(browser.find_elements(By.CSS_SELECTOR, "#history-table tbody tr[data-version]")) == 2,
              "the history holds the document as found and the saved change")

        # A negative ad timing is refused with a message, and the saved configuration stays.
        timing = browser.find_element(By.ID, "ad-Interstitial")
        timing.clear()
        timing.send_keys("-5")
        browser.find_element(By.ID, "config-save").click()
        wait.until(lambda b: "was not saved" in b.find_element(By.ID, "config-message").text)
        message = browser.find_element(By.ID, "config-message").text
        check("adsFrequencyDef.Interstitial" in message and "must not be negative" in message,
              "the refusal names the negative time")
        check(backend.served_configuration(token) == served, "the refused change left the configuration as it was")

        if arguments.screenshot:
            browser.save_screenshot(str(arguments.screenshot))

        # The next game run takes the change: it begins with the level that was moved.
        third = finish_game(start_game(build, folder, "third", game_info))
        check(levels_played(third)[:1] == [moved], f"the next game run began with {moved}")

        # Rolling back to the document as found serves it again.
        browser.find_element(By.CSS_SELECTOR, "#history-table tbody tr:last-child button.rollback").click()
        wait.until(lambda b: "is served again" in b.find_element(By.ID, "config-message").text)
        check(backend.served_configuration(token) == before and listed() == original,
              "a rollback through the page serves the configuration as found again")
    finally:
        if browser is not None:
            browser.quit()
        backend.stop()
    shutil.rmtree(folder, ignore_errors=True)
    print("dashboard browser test: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
