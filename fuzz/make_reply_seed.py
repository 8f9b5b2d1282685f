#!/usr/bin/env python3
"""Writes fuzz/corpus/ReplyPathFuzzer/every_table.json: one reply whose payload and notification hold a
well-typed row of every table the client maps, read from the row classes in src/data. Run it again after
the row classes change, and commit the file."""
import json
import pathlib
import re

root = pathlib.Path(__file__).resolve().parent.parent
data = root / "src" / "data"

classes = {}  # name -> (base, [(type, member)])
enums = set()
for header in sorted(data.rglob("*.h")):
    text = header.read_text()
    enums.update(re.findall(r"enum\s+class\s+(\w+)", text))
    for match in re.finditer(r"(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::\s*public\s+(\w+))?\s*\{", text):
        name, base = match.group(1), match.group(2)
        depth, at = 1, match.end()
        while depth and at < len(text):
            depth += {"{": 1, "}": -1}.get(text[at], 0)
            at += 1
        body = text[match.end():at - 1]
        members = re.findall(
            r"^\s+((?:std::)?[\w:]+(?:<[\w:<>, ]+>)?)\s+([a-z_][a-z_0-9]*)\s*(?:=[^;]*|\{[^;]*\})?;",
            body, re.M)
        classes[name] = (base, [(t, m) for t, m in members if not t.startswith(("static", "return"))])

mapper = (data / "rows" / "EntityTypeMapper.cpp").read_text()
table_of = {}
for name, (base, _) in classes.items():
    header_text = "".join(h.read_text() for h in data.rglob("*Rows.h"))
    found = re.search(r"VEXA_ENTITY\(\s*" + name + r"\s*,\s*\"(\w+)\"\s*\)", header_text)
    if found and re.search(r"\b" + name + r"\b", mapper):
        table_of[name] = found.group(1)


def value_of(kind, member, depth):
    kind = kind.replace("std::", "")
    if kind == "bool":
        return True
    if kind in ("int16_t", "int32_t", "int64_t", "int", "uint16_t", "uint32_t", "uint64_t"):
        return 3
    if kind in ("float", "double"):
        return 1.5
    if kind == "string":
        return "2024-05-01T12:34:56Z" if member.endswith("stamp") else "text"
    vector = re.fullmatch(r"vector<(.+)>", kind)
    if vector:
        item = value_of(vector.group(1), member, depth)
        return [] if item is None else [item]
    pointer = re.fullmatch(r"shared_ptr<(\w+)>", kind)
    if pointer:
        kind = pointer.group(1)
    if kind in enums:
        return 1
    if kind in classes:
        return row_of(kind, depth + 1) if depth < 2 else None
    return None


def members_of(name):
    base, members = classes.get(name, (None, []))
    inherited = members_of(base) if base in classes else []
    return inherited + members


def row_of(name, depth=0):
    row = {"id": 1, "shard": 0} if name.endswith("Entity") else {}
    for kind, member in members_of(name):
        value = value_of(kind, member, depth)
        if value is not None:
            row[member] = value
    return row


tables = {table_of[name]: {"rows": [row_of(name)]} for name in sorted(table_of, key=table_of.get)}
reply = {"success": True, "meta": {"timestamp": "2024-05-01T12:34:56Z"}, "payload": tables,
         "notification": tables}
target = root / "fuzz" / "corpus" / "ReplyPathFuzzer" / "every_table.json"
target.parent.mkdir(parents=True, exist_ok=True)
target.write_text(json.dumps(reply, separators=(",", ":")) + "\n")
print(f"{len(tables)} tables written to {target.relative_to(root)}")
