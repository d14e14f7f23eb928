#!/usr/bin/python3
"""Checks the scenario schema that `tarnel-play --schema` writes with a standard JSON Schema validator.

- the schema is a valid draft-07 schema;
- every scenario file of the repository (Scenarios/, but Malformed/) validates against it;
- every file of Scenarios/Malformed/ whose fault is one of structure is refused by it, and every other one
  is listed below with the reason a schema cannot see its fault;
- each step, expectation key and key of a file's sections that FORMAT.md's tables describe carries that
  description in the schema, and FORMAT.md's tables name nothing the schema lacks.

Usage: SchemaTest.py SCHEMA SCENARIOS_FOLDER
"""

import json
import os
import re
import sys

import jsonschema
import yaml

# Faults of structure: an unknown key, a wrong form, a word that is not one of the format's, a number out of
# its range. The schema must refuse each.
STRUCTURAL = {
    "absurd-dim.yaml": "dim beyond its range",
    "absurd-tick.yaml": "tick count beyond its range",
    "absurd-wait.yaml": "wait beyond its range",
    "huge-dim.yaml": "dim beyond its range",
    "huge-tile-index.yaml": "tile index beyond its range",
    "layout-expectation.yaml": "hit without its key y",
    "layout-step.yaml": "layout height beyond its range",
    "long-class-name.yaml": "a class name longer than names may be",
    "merge-key.yaml": "an unknown key '<<' (the format has no merge keys)",
    "not-a-map.yaml": "the file is a list, not a map",
    "step-with-two-keys.yaml": "a step map with two keys",
    "unknown-kind.yaml": "a kind that is not one of the format's words",
    "unknown-object-key.yaml": "an unknown key of an object",
    "unknown-property-key.yaml": "an unknown key of a property",
    "unknown-top-key.yaml": "an unknown top-level key",
    "wait-infinite.yaml": "wait: .inf is not a number",
    "wrong-type-steps.yaml": "steps is a map, not a list",
}

# Faults a schema cannot see, by why.
TEXT_OR_YAML = "the text or its YAML is at fault, before there is a document to validate"
CONTENT = "it depends on what the file defines (its classes, ids, paths, structures), which the schema leaves open"
NOT_STRUCTURAL = {
    "alias-bomb.yaml": "a limit of the reader (YAML nodes counted with aliases as copies)",
    "alias-cycle.yaml": TEXT_OR_YAML,
    "control-character.yaml": TEXT_OR_YAML,
    "deep-block-nesting.yaml": "a limit of the reader (nesting depth)",
    "deep-nesting.yaml": "a limit of the reader (nesting depth)",
    "duplicate-key.yaml": "a YAML loader keeps one of the two values, so a schema never sees the second key",
    "empty.yaml": TEXT_OR_YAML,
    "escaped-surrogate.yaml": TEXT_OR_YAML,
    "invalid-utf8.yaml": TEXT_OR_YAML,
    "multiple-documents.yaml": TEXT_OR_YAML,
    "not-yaml.yaml": TEXT_OR_YAML,
    "nul-byte.yaml": TEXT_OR_YAML,
    "tab-indent.yaml": TEXT_OR_YAML,
    "utf16.yaml": TEXT_OR_YAML,
    "utf8-above-max.yaml": TEXT_OR_YAML,
    "utf8-overlong.yaml": TEXT_OR_YAML,
    "utf8-surrogate.yaml": TEXT_OR_YAML,
    "utf8-truncated.yaml": TEXT_OR_YAML,
    "yaml-tag.yaml": TEXT_OR_YAML,
    "bad-object-path.yaml": "a path's object name must be its package's name, ignoring letter case, which a pattern cannot compare",
    "duplicate-object-id-case.yaml": "ids that differ only in letter case, which a schema cannot compare",
    "duplicate-widget-name.yaml": "widget names repeated across a tree, which a schema cannot compare",
    "absurd-struct-size.yaml": CONTENT,
    "bool-for-string.yaml": CONTENT,
    "class-super-cycle.yaml": CONTENT,
    "dangling-asset-ref.yaml": CONTENT,
    "dangling-object-ref.yaml": CONTENT,
    "dangling-screen.yaml": CONTENT,
    "dangling-widget.yaml": CONTENT,
    "float-huge-exponent.yaml": CONTENT,
    "float-nan.yaml": CONTENT,
    "float-out-of-range.yaml": CONTENT,
    "int-below-range.yaml": CONTENT,
    "int-out-of-range.yaml": CONTENT,
    "list-longer-than-dim.yaml": CONTENT,
    "materials-on-non-mesh.yaml": CONTENT,
    "parent-unknown.yaml": CONTENT,
    "pick-unknown-option.yaml": CONTENT,
    "rows-on-non-table.yaml": CONTENT,
    "screen-not-user-widget.yaml": CONTENT,
    "select-unknown-item.yaml": CONTENT,
    "set-unknown-property.yaml": CONTENT,
    "struct-contains-itself.yaml": CONTENT,
    "struct-nesting-too-deep.yaml": CONTENT,
    "super-chain-too-deep.yaml": CONTENT,
    "unknown-class.yaml": CONTENT,
    "unknown-property-value.yaml": CONTENT,
    "unknown-row-field.yaml": CONTENT,
    "unknown-struct-field.yaml": CONTENT,
    "unknown-struct.yaml": CONTENT,
    "wrong-class-reference.yaml": CONTENT,
}


class ScenarioLoader(yaml.SafeLoader):
    """Reads plain scalars as the scenario reader does: true and false in three spellings, decimal numbers, null;
    everything else is text (on, off, yes, no, 0x10 and .inf among it), and there are no merge keys."""


ScenarioLoader.yaml_implicit_resolvers = {}
ScenarioLoader.add_implicit_resolver(
    "tag:yaml.org,2002:bool", re.compile(r"^(?:true|True|TRUE|false|False|FALSE)$"), list("tTfF"))
ScenarioLoader.add_implicit_resolver("tag:yaml.org,2002:int", re.compile(r"^[-+]?[0-9]+$"), list("-+0123456789"))
ScenarioLoader.add_implicit_resolver(
    "tag:yaml.org,2002:float", re.compile(r"^[-+]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][-+]?[0-9]+)?$"), list("-+0123456789."))
ScenarioLoader.add_implicit_resolver("tag:yaml.org,2002:null", re.compile(r"^(?:~|null|Null|NULL|)$"), ["~", "n", "N", ""])


def construct_float(loader, node):
    # A decimal the reader would read: a number, inf when it overflows (the range check then refuses it).
    return float(loader.construct_scalar(node))


ScenarioLoader.add_constructor("tag:yaml.org,2002:float", construct_float)


def load(path):
    with open(path, "rb") as stream:
        return yaml.load(stream, Loader=ScenarioLoader)


def format_descriptions(format_text):
    """What FORMAT.md's tables say of each key: {place: {key: description}}.

    A step or expectation is told as its forms, then their meaning (`tick`, `tick: N`: ...); one told in
    several rows, as each row, a blank line between. Keys of the file's sections are told by their meaning
    alone (for objects, with the classes they are for)."""
    places = {"Top level": "scenario", "Structures and classes": "property", "Objects": "object",
              "Screens": "screen", "Steps": "step", "Expectations": "check"}
    section = None
    result = {}
    for line in format_text.splitlines():
        if line.startswith("#"):
            section = line.lstrip("#").strip()
            continue
        if not line.startswith("|"):
            continue
        cells = [cell.strip() for cell in line.strip().split("|")[1:-1]]
        if cells[0] in ("key", "step", "step or key") or set("".join(cells)) <= set("-: "):
            continue
        first = cells[0]
        if section == "Layout and pictures":
            word, first = first.split(" ", 1)
            place = "step" if word == "step" else "check"
        else:
            place = places[section]
        names = []
        for token in re.findall(r"`([^`]*)`", first):
            name = re.match(r"[a-z_]*", token).group(0)
            if name and name not in names:
                names.append(name)
        if place in ("step", "check"):
            text = first + ": " + cells[-1]
        elif len(cells) == 3 and cells[1] != "all":
            text = "for " + cells[1] + ": " + cells[-1]
        else:
            text = cells[-1]
        # A row of steps names its keyword first; the words after it are its values (`editor: off` / `on`).
        if place in ("step", "check") and not first.startswith("`click"):
            names = names[:1]
        for name in names:
            place_keys = result.setdefault(place, {})
            place_keys[name] = place_keys[name] + "\n\n" + text if name in place_keys else text
    return result


def schema_descriptions(schema):
    """The same, as the schema carries it."""
    definitions = schema["definitions"]
    plain, with_value = definitions["step"]["anyOf"]
    steps = dict(zip(plain["enum"], plain["enumDescriptions"]))
    for keyword, value in with_value["properties"].items():
        if keyword in steps and steps[keyword] != value["description"]:
            raise AssertionError(f"step {keyword}: its word and its map tell it differently")
        steps[keyword] = value["description"]

    def keys(record):
        return {key: value["description"] for key, value in record["properties"].items() if "markdownDescription" in value}

    return {
        "scenario": keys(schema),
        "property": keys(definitions["property"]),
        "object": keys(definitions["object"]),
        "screen": keys(definitions["screen"]),
        "step": steps,
        "check": keys(definitions["expectations"]),
    }


def main():
    schema_path, scenarios = sys.argv[1], sys.argv[2]
    with open(schema_path, encoding="utf-8") as stream:
        schema = json.load(stream)
    jsonschema.Draft7Validator.check_schema(schema)
    validator = jsonschema.Draft7Validator(schema)
    failures = []

    malformed = os.path.join(scenarios, "Malformed")
    played = []
    for folder, subfolders, files in os.walk(scenarios):
        subfolders[:] = sorted(name for name in subfolders if os.path.join(folder, name) != malformed)
        played += [os.path.join(folder, name) for name in sorted(files) if name.endswith(".yaml")]
    if not played:
        failures.append(f"no scenario file under {scenarios}")
    for path in played:
        for error in validator.iter_errors(load(path)):
            failures.append(f"{path}: {'/'.join(map(str, error.absolute_path))}: {error.message}")

    rejected_files = sorted(name for name in os.listdir(malformed) if name.endswith(".yaml"))
    for name in rejected_files:
        if name in STRUCTURAL:
            if validator.is_valid(load(os.path.join(malformed, name))):
                failures.append(f"Malformed/{name}: the schema accepts it, but its fault is of structure ({STRUCTURAL[name]})")
        elif name not in NOT_STRUCTURAL:
            failures.append(f"Malformed/{name}: list it in STRUCTURAL or NOT_STRUCTURAL")
    for name in sorted(set(STRUCTURAL) | set(NOT_STRUCTURAL)):
        if name not in rejected_files:
            failures.append(f"Malformed/{name}: listed here, but there is no such file")

    with open(os.path.join(scenarios, "FORMAT.md"), encoding="utf-8") as stream:
        told = format_descriptions(stream.read())
    carried = schema_descriptions(schema)
    for place in sorted(set(told) | set(carried)):
        for key in sorted(set(told.get(place, {})) | set(carried.get(place, {}))):
            expected, found = told.get(place, {}).get(key), carried.get(place, {}).get(key)
            if expected != found:
                failures.append(f"{place} {key}: FORMAT.md tells {expected!r}, the schema {found!r}")

    for failure in failures:
        print(failure)
    print(f"{len(played)} scenario files valid, {len(STRUCTURAL)} structural faults refused, "
          f"{sum(len(keys) for keys in carried.values())} descriptions as FORMAT.md tells them: "
          f"{'ok' if not failures else str(len(failures)) + ' failures'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
