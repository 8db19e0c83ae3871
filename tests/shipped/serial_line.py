#!/usr/bin/env python3
"""A shipped serial program on pseudo-terminals: one as the operator's terminal, one as COM1.

Runs the program in a scratch directory whose COM1 leads to the second pseudo-terminal, adjusts an item over
values that include 0Ah and 0Dh, and checks the bytes that arrive, the line's settings while the program has
it, and that the settings are given back when it ends.

Usage: serial_line.py PROGRAM
"""

import fcntl
import os
import pty
import select
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

HOME, PG_UP, RIGHT, ESC = b"\x1b[H", b"\x1b[5~", b"\x1b[C", b"\x1b"

# H-SIZE to 0, to 10 and on to 13, each change its command byte and its value, both twice.
EXPECTED = bytes([0xE4, 0xE4, 0x00, 0x00, 0xE4, 0xE4, 0x0A, 0x0A, 0xE4, 0xE4, 0x0B, 0x0B,
                  0xE4, 0xE4, 0x0C, 0x0C, 0xE4, 0xE4, 0x0D, 0x0D])


def fail(why):
    print("FAIL:", why)
    sys.exit(1)


def read_line(fd, count, seconds):
    received = b""
    deadline = time.monotonic() + seconds
    while len(received) < count and time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            received += os.read(fd, 256)
    return received


def main():
    program = os.path.abspath(sys.argv[1])
    line_master, line_slave = pty.openpty()
    screen_master, screen_slave = pty.openpty()
    fcntl.ioctl(screen_slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    found = termios.tcgetattr(line_slave)

    with tempfile.TemporaryDirectory() as scratch:
        os.symlink(os.ttyname(line_slave), os.path.join(scratch, "COM1"))
        os.symlink("/nonexistent/COM2", os.path.join(scratch, "COM2"))
        os.symlink("/nonexistent/LPT1", os.path.join(scratch, "LPT1"))

        def as_its_terminal():
            os.setsid()
            fcntl.ioctl(screen_slave, termios.TIOCSCTTY, 0)

        child = subprocess.Popen([program], cwd=scratch, stdin=screen_slave, stdout=screen_slave,
                                 stderr=screen_slave, preexec_fn=as_its_terminal,
                                 env={"TERM": "xterm", "PATH": "/usr/bin:/bin"})
        os.close(screen_slave)

        # The screen is read all along, so that the program never waits on it.
        screen = bytearray()
        menu_bar_shown = threading.Event()

        def drain():
            try:
                while chunk := os.read(screen_master, 4096):
                    screen.extend(chunk)
                    if b"COM / EXIT" in screen:
                        menu_bar_shown.set()
            except OSError:
                pass
        threading.Thread(target=drain, daemon=True).start()

        def keys(*sequences):
            for sequence in sequences:
                os.write(screen_master, sequence)
                time.sleep(0.15)

        try:
            if not menu_bar_shown.wait(20):
                fail("the menu bar never showed")
            keys(b"f", b"h", HOME, PG_UP, RIGHT, RIGHT, RIGHT)
            received = read_line(line_master, len(EXPECTED), 5)
            if received != EXPECTED:
                fail("COM1 heard " + received.hex(" ") + ", not " + EXPECTED.hex(" "))

            settings = termios.tcgetattr(line_slave)
            iflag, oflag, cflag, lflag, ispeed, ospeed = settings[:6]
            if ispeed != termios.B9600 or ospeed != termios.B9600:
                fail("the line is not at 9600 Bd")
            if cflag & termios.CSIZE != termios.CS8 or cflag & (termios.PARENB | termios.CSTOPB):
                fail("the line is not 8N1")
            if cflag & termios.CRTSCTS or iflag & (termios.IXON | termios.IXOFF):
                fail("the line has flow control")
            if oflag & termios.OPOST or iflag & (termios.ICRNL | termios.INLCR | termios.IGNCR):
                fail("the line changes line ends")
            if lflag & (termios.ICANON | termios.ECHO):
                fail("the line is not raw")

            keys(ESC, ESC, b"s", b"o", b"y")
            code = child.wait(timeout=5)
            if code != 1:
                fail("the program ended with %d, not 1" % code)
            if termios.tcgetattr(line_slave) != found:
                fail("the line's settings were not given back")
        finally:
            if child.poll() is None:
                child.kill()
                child.wait()
    print("PASS: COM1 heard", EXPECTED.hex(" "), "at 9600 Bd 8N1, raw; settings given back")


if __name__ == "__main__":
    main()
