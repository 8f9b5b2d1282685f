#!/usr/bin/env python3
"""Writes fuzz/corpus/SocketFrameReaderFuzzer/: one well-typed frame of every message type of the game
socket, packed as the server packs them (integers in their smallest form, numbers with a fraction as float
64). The layouts are read from the message classes in src/ (their members in wire order, base members first);
the types read as no class get their bare code. Car ids stay below two, the cars of the fuzzer's race. Run it
again after the message classes change, and commit the files."""
import pathlib
import re
import struct

root = pathlib.Path(__file__).resolve().parent.parent
sources = [root / "src" / "data" / "socket" / "SocketMessageVo.h", root / "src" / "data" / "MainValueObjects.h"]
sources += sorted((root / "src" / "race" / "logic" / "messages").glob("*Vos.h"))

codes = {}  # name -> code
enum = re.search(r"enum class SocketMessageType[^{]*\{(.*?)\};",
                 (root / "src" / "data" / "socket" / "SocketMessageType.h").read_text(), re.S).group(1)
for name, code in re.findall(r"(\w+)\s*=\s*(\d+)", enum):
    codes[name] = int(code)

classes = {}  # name -> (base, message type or None, [(type, member)])
for header in sources:
    text = header.read_text()
    for match in re.finditer(r"struct\s+(\w+)\s*(?::\s*(\w+))?\s*\{", text):
        name, base = match.group(1), match.group(2)
        depth, at = 1, match.end()
        while depth and at < len(text):
            depth += {"{": 1, "}": -1}.get(text[at], 0)
            at += 1
        body = text[match.end():at - 1]
        declared = dict((member, kind) for kind, member in re.findall(
            r"^\s+((?:std::)?[\w:]+(?:<[\w:]+>)?)\s+(\w+)\s*(?:=[^;]*|\{\})?;", body, re.M))
        listed = re.search(r"VEXA_SOCKET_MEMBERS\(\s*\w+\s*,([^)]*)\)", body)
        if name == "SocketMessageVo":
            members = [("SocketMessageType", "sm_type")]
        elif listed:
            members = [(declared[m.strip()], m.strip()) for m in listed.group(1).split(",")]
        else:
            members = []
        kind = re.search(r"MessageType\s*=\s*SocketMessageType::(\w+)", body)
        classes[name] = (base, kind.group(1) if kind else None, members)


def members_of(name):
    base, _, members = classes[name]
    return (members_of(base) if base in classes else []) + members


# Values the race takes further than its first checks: known cars, a slot of the deck, a missile.
by_name = {"car_id": 1, "winner_car_id": 0, "initiator_car_id": 0, "slot": 0, "lane": 0, "power_up_id": 4,
           "mirrored_power_up_id": 0, "state": 2, "position": 1, "idx": 3, "stamp": 0.5, "time": 1.25,
           "delta_t": 2.5, "delay": 0.75, "duration": 1.5, "energy": 2.5, "rate": 1.5, "hp": 80, "max_hp": 100,
           "ids": [4, 33], "name": "Driver", "perk_ids": "1,2", "type": "race", "end_state": 1}


def value_of(kind, member, code):
    if member == "sm_type":
        return code
    if member == "id" and kind == "std::string":
        return "sfx_signal_horn"
    if member in by_name:
        value = by_name[member]
        if kind == "double":
            return float(value)
        return int(value) if isinstance(value, float) else value
    return {"bool": True, "double": 0.5, "std::string": "text"}.get(kind, 1)


def pack(value):
    if isinstance(value, bool):
        return b"\xc3" if value else b"\xc2"
    if isinstance(value, int):
        if 0 <= value < 0x80:
            return bytes([value])
        if -32 <= value < 0:
            return struct.pack("b", value)
        if 0 <= value <= 0xff:
            return b"\xcc" + bytes([value])
        if 0 <= value <= 0xffff:
            return b"\xcd" + struct.pack(">H", value)
        return b"\xd2" + struct.pack(">i", value)
    if isinstance(value, float):
        return b"\xcb" + struct.pack(">d", value)
    if isinstance(value, str):
        text = value.encode()
        return (bytes([0xa0 | len(text)]) if len(text) < 32 else b"\xd9" + bytes([len(text)])) + text
    if isinstance(value, list):
        return bytes([0x90 | len(value)]) + b"".join(pack(item) for item in value)
    raise TypeError(value)


frames = {code: (name, [code]) for name, code in codes.items()}
for name, (_, kind, _) in classes.items():
    if kind is not None:
        code = codes[kind]
        frames[code] = (kind, [value_of(t, m, code) for t, m in members_of(name)])

target = root / "fuzz" / "corpus" / "SocketFrameReaderFuzzer"
target.mkdir(parents=True, exist_ok=True)
# Only the generated seeds (named by their code) are replaced; regression seeds added by hand stay.
for old in target.glob("[0-9][0-9]_*.msgpack"):
    old.unlink()
for code, (name, frame) in sorted(frames.items()):
    (target / f"{code:02d}_{name}.msgpack").write_bytes(pack(frame))
print(f"{len(frames)} frames written to {target.relative_to(root)}")
