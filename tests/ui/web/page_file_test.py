"""The page as a file: at most LIMIT bytes, one file that asks no network for
anything (its policy allows only what it holds), a <noscript> text, and a
plain sentence for a browser without WebAssembly, and a failed start told in
the page's message."""
import functools
import http.server
import os
import re
import threading
import unittest

from browser import PAGE, Browser, PageTest

# What the page may weigh: 64 KB, little enough to load and start at once.
LIMIT = 64 * 1024


class PageFileTest(PageTest):
    def test_the_file_is_within_its_limit(self):
        size = os.path.getsize(PAGE)
        self.assertLessEqual(size, LIMIT, f"{size} bytes")

    def test_one_file_and_no_request_for_anything_else(self):
        b = self.browser
        b.element("Text1").send_keys("Bob")
        b.element("Command1").click()
        b.element("Command2").click()
        requests = b.requests()
        self.assertIn(b.url, requests)
        self.assertEqual([url for url in requests if url != b.url], [])
        self.assertEqual(b.console_errors(), [])
        with open(PAGE, encoding="utf-8") as f:
            page = f.read()
        policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', page).group(1)
        self.assertIn("default-src 'none'", policy)
        self.assertNotIn("unsafe-inline", policy)
        self.assertNotIn("data:", policy)
        self.assertEqual(len(re.findall(r"<script", page)), 1)
        self.assertNotRegex(page, r'(src|href)="')
        self.assertIn("<noscript>", page)

    def test_the_page_marks_its_whole_window_painted_once(self):
        b = self.browser
        self.assertEqual(b.js("return performance.getEntriesByName('window-painted').length"), 1)
        self.assertTrue(b.js("return document.getElementById('needs').hidden"))


class FromAWebServerTest(unittest.TestCase):
    def test_the_page_works_from_a_static_web_server(self):
        handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=os.path.dirname(PAGE))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            url = "http://127.0.0.1:%d/%s" % (server.server_address[1], os.path.basename(PAGE))
            b = Browser(url=url)
            try:
                b.element("Text1").send_keys("Bob")
                b.set_chooser("02. Bright Red")
                b.element("Command1").click()
                b.element("Command2").click()
                self.assertEqual(b.clipboard(), "Bob\u0002")
                self.assertEqual(b.requests(), [url])
                self.assertEqual(b.console_errors(), [])
            finally:
                b.close()
        finally:
            server.shutdown()
            server.server_close()


class WithoutWebAssemblyTest(unittest.TestCase):
    def test_a_browser_without_webassembly_gets_a_sentence(self):
        # As in a browser that has none, or has it turned off.
        b = Browser(before_page="delete globalThis.WebAssembly;")
        try:
            self.assertEqual(b.js("return typeof WebAssembly"), "undefined")
            needs = b.element("needs")
            self.assertTrue(needs.is_displayed())
            self.assertIn("WebAssembly", needs.text)
            self.assertFalse(b.js("return document.getElementById('message').open"))
        finally:
            b.close()


class FailedStartTest(unittest.TestCase):
    def test_a_start_that_fails_is_told_with_its_reason(self):
        # WebAssembly is there, but the module cannot be made.
        b = Browser(before_page="WebAssembly.Module = function () { throw new Error('No module today.'); };")
        try:
            self.assertFalse(b.element("needs").is_displayed())
            self.assertTrue(b.js("return document.getElementById('message').open"))
            self.assertEqual(b.element("message-text").text,
                             "Could not start the page.\n\nNo module today.\n\nThe program cannot start.")
            self.assertEqual(b.focused(), "message-ok")
            self.assertTrue(any("No module today." in e for e in b.console_errors()))
        finally:
            b.close()


if __name__ == "__main__":
    unittest.main()
