#!/usr/bin/python3
"""A stand-in for the desktop portal's Settings interface on the session
bus, for what the real portal cannot be made to do: it answers Read for
GNOME's high-contrast key with the value it is told, well formed or not,
and signals SettingChanged for each line read on standard input:

  true | false          a boolean, as the portal gives it
  malformed             a string where a boolean belongs

It prints "ready" once it owns the portal's name.

  stand_in_portal.py VALUE
"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

GROUP = "org.gnome.desktop.a11y.interface"
KEY = "high-contrast"
SETTINGS = "org.freedesktop.portal.Settings"


def value_of(word, variant_level):
    """The setting's value, inside variant_level variants."""
    if word == "malformed":
        return dbus.String("yes", variant_level=variant_level)
    return dbus.Boolean(word == "true", variant_level=variant_level)


class Settings(dbus.service.Object):
    def __init__(self, bus, word):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.word = word

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, group, key):
        if (group, key) != (GROUP, KEY):
            raise dbus.exceptions.DBusException("no such setting", name="org.freedesktop.portal.Error.NotFound")
        # Read answers a variant holding the setting's variant.
        return value_of(self.word, 2)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, group, key, value):
        pass


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    settings = Settings(bus, sys.argv[1])
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus, do_not_queue=True)
    loop = GLib.MainLoop()

    def take_line(source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        settings.word = line.strip()
        settings.SettingChanged(GROUP, KEY, value_of(settings.word, 1))
        print("signalled", settings.word, flush=True)
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, take_line)
    print("ready", flush=True)
    loop.run()
    del name


if __name__ == "__main__":
    main()
