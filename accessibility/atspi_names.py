#!/usr/bin/python3
"""What a screen reader hears from the running programs.

Each program named on the command line (as name=path) is started on an X
server of this test's own (Xvfb) with Qt's AT-SPI bridge switched on, on a
session bus of its own with the accessibility bus behind it, as a desktop
session gives them to Orca.  Its accessible tree is then read over AT-SPI
and the name of every input box is compared with the captions its window
shows for it (EXPECTED).  To check another window, add its program and the
names of its boxes to EXPECTED and the program to `atspi_programs` in
CMakeLists.txt beside this file.

Qt's offscreen platform has no AT-SPI bridge: the programs run on Xvfb.

Everything this test starts runs in process groups of its own and is
stopped at the end; nothing else is touched.  Every wait is for a condition
with a deadline, so the test fails rather than hangs.
"""

import os
import select
import signal
import subprocess
import sys
import tempfile
import time

# The name a screen reader announces for each input box (line edits, combo
# and spin boxes) of a program's main window, in any order.
EXPECTED = {
    # The boxes of bearings A and B have the same captions in their own
    # frames; the weight box is heard as the check box before it.  A type
    # list is heard, as Qt gives every combo box on Linux, as the entry it
    # shows (its frame's title reaches the reader as the "labelled by" relation).
    "taliset": [
        "编 号", "功率(P)", "转速(n)", "跨距(L)", "夹角(a)", "考虑轴向自重影响 G=",
        "L1", "d1", "β1", "α1", "L2", "d2", "β2", "α2",
        "型号", "调心滚子轴承", "e", "Y1", "Y2", "Cr",
        "型号", "调心滚子轴承", "e", "Y1", "Y2", "Cr",
    ],
    "pellan": ["切削速度", "工件直径", "进给量", "刀具刃数"],
    # The design power box has no caption of its own: it is heard as the
    # button that fills it, with its unit; the list of tables by its prompt.
    "corvane": [
        "功率P(kw)", "初选链排数", "主动轮转速n1(r/min)", "从动轮转速n2(r/min)", "传动比i为", "估计链速v(m/s)",
        "取主动轮齿数z1", "从动轮齿数z2为", "取中心距a", "链节数Lp", "工况系数ka",
        "根据主动轮齿数z1值从表一中选择Kz值", "根据排数Zp从表二中选择Km值", "计算功率Pc(kW)",
        "根据Pc值和n1值从表三中选择链号并根据链号从表四中查得链节距p", "实际中心距为", "工作拉力F1为", "轴上载荷Fq为",
        "查得Q值为", " 查得q值为", "中心连线与水平面斜角", "Kf值为", "取静强度安全系数s为", "选择图片",
    ],
    # Rows of two boxes under one caption are heard with their gear.
    "mirrow": [
        "Mn", "Alpha", "Beta", "Z1", "Z2", "Han*", "Cn*", "B",
        "1.端面模数", "2.端面分度圆压力角", "3.端面齿顶高系数", "4.端面顶隙系数", "5.端面最小齿数",
        "6.端面最小变位系数", "7.取变位系数 齿轮1", "7.取变位系数 齿轮2",
        "8.法向变位系数 齿轮1", "8.法向变位系数 齿轮2", "9.分度圆直径 齿轮1", "9.分度圆直径 齿轮2",
        "10.标准中心距", "11.齿顶圆直径 齿轮1", "11.齿顶圆直径 齿轮2", "12.齿根圆直径 齿轮1",
        "12.齿根圆直径 齿轮2", "13.齿厚 齿轮1", "13.齿厚 齿轮2", "14.基圆直径 齿轮1", "14.基圆直径 齿轮2",
        "15.齿顶圆压力角 齿轮1", "15.齿顶圆压力角 齿轮2", "16.齿顶厚 齿轮1", "16.齿顶厚 齿轮2", "17.啮合系数",
        "18.假想齿数 齿轮1", "18.假想齿数 齿轮2", "19.跨齿数 齿轮1", "19.跨齿数 齿轮2",
        "20.公法线长度 齿轮1", "20.公法线长度 齿轮2",
    ],
    "quenby": [
        "发动机最高转速(r/min)：",
        "发动机最大扭矩(N.m)：",
        "变速器一档传动比：",
        "变速器最高档传动比：",
        "传动轴两十字轴中心距(mm)：",
        "传动轴外径(mm)：",
        "传动轴壁厚(mm)：",
        "发动机最高转速是最大功率时转速的倍数：",
        "花键底径(mm)：",
        "花键齿数(个)：",
        "花键齿最短工作长度(mm)：",
        "花键模数：",
        "花键各齿载荷不均匀系数：",
        "传动轴最高工作转速(r/min)：",
        "传动轴临界转速(r/min)：",
        "传动轴临界安全转速(r/min)：",
        "花键轴扭转应力(N/mm^2)：",
        "花键齿侧的挤压应力(N/mm^2)：",
    ],
}

START_SECONDS = 30  # for a server, a bus or a program's window to come up
POLL_SECONDS = 0.05

started = []  # process groups this test started, stopped at exit


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def start(argv, env=None, pass_fds=(), quiet=False):
    process = subprocess.Popen(argv, env=env, pass_fds=pass_fds, start_new_session=True,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL if quiet else None)
    started.append(process)
    return process


def stop(process):
    """Ends `process` and whatever it started in its group."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(process.pid, signal.SIGKILL)  # children that outlived their parent
    except ProcessLookupError:
        pass
    if process.poll() is None:
        process.wait(timeout=5)


def stop_all():
    while started:
        stop(started.pop())


def read_line(argv, what, env=None):
    """Starts a server that writes one line (its address) to a pipe once it
    serves; returns the line."""
    read_end, write_end = os.pipe()
    process = start([a.replace("{fd}", str(write_end)) for a in argv], env=env, pass_fds=(write_end,), quiet=True)
    os.close(write_end)
    line = b""
    deadline = time.monotonic() + START_SECONDS
    while not line.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        ready, _, _ = select.select([read_end], [], [], max(remaining, 0))
        if not ready:
            fail(what + " did not start within %d s" % START_SECONDS)
        chunk = os.read(read_end, 256)
        if not chunk:
            fail(what + " ended before it served (exit status %s)" % process.wait(timeout=5))
        line += chunk
    os.close(read_end)
    return line.decode().strip()


def wait_for(condition, what, process=None):
    deadline = time.monotonic() + START_SECONDS
    while True:
        value = condition()
        if value:
            return value
        if process is not None and process.poll() is not None:
            fail(what + ": the program ended with status %s" % process.returncode)
        if time.monotonic() > deadline:
            fail(what + " not within %d s" % START_SECONDS)
        time.sleep(POLL_SECONDS)  # the next look at the condition


def main(programs):
    unknown = sorted(set(programs) - set(EXPECTED))
    if unknown:
        fail("no expected names for " + ", ".join(unknown))

    home = tempfile.mkdtemp(prefix="atspi-names-")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ)
    for key in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(key, None)
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"))

    number = read_line(["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                       "Xvfb", env)
    env["DISPLAY"] = ":" + number
    # The session bus starts the accessibility bus launcher when asked for it.
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line(
        ["dbus-daemon", "--session", "--nofork", "--nosyslog", "--print-address={fd}"], "the session bus", env)
    os.environ.update(env)  # read by the AT-SPI library on its first use

    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    Atspi.set_timeout(5000, 15000)

    input_roles = {Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT, Atspi.Role.COMBO_BOX,
                   Atspi.Role.SPIN_BUTTON}

    def application_of(pid):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    def input_names(node, names):
        role = node.get_role()
        if role in input_roles:
            names.append(node.get_name())
            if role != Atspi.Role.COMBO_BOX and role != Atspi.Role.SPIN_BUTTON:
                return names
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                input_names(child, names)
        return names

    faults = []
    for name, path in programs.items():
        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        process = start([path], env=program_env)
        app = wait_for(lambda: application_of(process.pid), name + " on the accessibility bus", process)
        expected = sorted(EXPECTED[name])
        # The bridge announces the window's boxes and their names as the
        # window is shown and laid out, not all at once: read the tree until
        # it names what the window shows, and judge the last reading when
        # the deadline passes first.
        deadline = time.monotonic() + START_SECONDS
        heard = sorted(input_names(app, []))
        while heard != expected and time.monotonic() < deadline and process.poll() is None:
            time.sleep(POLL_SECONDS)  # the next look at the tree
            heard = sorted(input_names(app, []))
        stop(process)
        started.remove(process)
        print("%s: %d input boxes heard" % (name, len(heard)))
        if heard != expected:
            missing = [n for n in expected if n not in heard]
            extra = [n for n in heard if n not in expected]
            faults.append("%s: heard %d names, expected %d; not heard %s; heard instead %s"
                          % (name, len(heard), len(expected), missing, extra))
    for fault in faults:
        print("FAIL: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    arguments = dict(a.split("=", 1) for a in sys.argv[1:])
    if not arguments:
        fail("usage: atspi_names.py program=path ...")
    try:
        status = main(arguments)
    finally:
        stop_all()
    sys.exit(status)
