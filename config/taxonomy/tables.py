"""Reads the tables of the sample taxonomy. README.md explains their notation."""

import shlex
from dataclasses import dataclass, field, replace
from pathlib import Path

WEIGHTS = {"+": 1, "-": -1}
PLACEMENTS = ("ref", "tree")
TUPLES = ("tuple", "choice", "choices")
DIMENSIONS = ("axis", "key")


@dataclass
class Line:
    """A concept at one place of a tree."""

    module: str
    name: str
    kind: str
    weight: int | None = None
    marks: dict[str, str] = field(default_factory=dict)
    children: list["Line"] = field(default_factory=list)
    declares: bool = True

    @property
    def id(self):
        return f"de-{self.module}_{self.name}"

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


@dataclass
class Section:
    """Trees in one link role, and the entry points that include them."""

    module: str
    role_module: str
    role: str
    entry_points: list[str]
    presented: bool
    roots: list[Line] = field(default_factory=list)

    def walk(self):
        for root in self.roots:
            yield from root.walk()


def split_prefix(text, module):
    prefix, _, name = text.rpartition(":")
    return prefix or module, name


def parse_heading(text, module):
    role, *words = text.split()
    entry_points = [word for word in words if word != "calculation-only"]
    return Section(module, *split_prefix(role.strip("[]"), module), entry_points, presented=entry_points == words)


def parse_line(text, module):
    words = shlex.split(text)
    weight = WEIGHTS[words.pop(0)] if words[0] in WEIGHTS else None
    name, kind, *marks = words
    values = {key: value or "true" for key, _, value in (mark.partition("=") for mark in marks)}
    return Line(*split_prefix(name, module), kind, weight, values, declares=kind not in PLACEMENTS)


def filler(parent, number):
    """A summand of the parent. Its marks restrict nothing, but give it an arc in the reference linkbase."""
    marks = dict.fromkeys(("legalFormEU", "legalFormKSt", "legalFormPG"), "true")
    return Line(parent.module, f"{parent.name}.filler{number}", parent.kind, 1, marks)


def read_module(module, date=None, fillers=0):
    """Without a date, the lines of all versions."""
    sections = []
    for text in Path(__file__).with_name(f"{module}.txt").read_text(encoding="utf-8").splitlines():
        if text.startswith("["):
            sections.append(parse_heading(text, module))
            levels = [sections[-1].roots]
        elif text and not text.startswith("#"):
            line = parse_line(text, module)
            depth = (len(text) - len(text.lstrip())) // 2
            if line.marks.pop("filler", None):
                line.children += [filler(line, number) for number in range(1, fillers + 1)]
            since, before = line.marks.pop("since", "0000"), line.marks.pop("before", "9999")
            if date is None or since <= date < before:
                levels[depth].append(line)
            levels[depth + 1 :] = [line.children]
    return sections


def read_marks(modules):
    """The names of the marks that any version uses."""
    sections = [section for module in modules for section in read_module(module)]
    return {mark for section in sections for line in section.walk() for mark in line.marks}


def repeat(line):
    return replace(line, weight=None, marks={}, children=[repeat(child) for child in line.children], declares=False)


def read_sections(modules, date, fillers):
    """The sections of the modules as of that date. Every line has the kind of its concept, and trees are filled in."""
    sections = [section for module in modules for section in read_module(module, date, fillers)]
    lines = [line for section in sections for line in section.walk()]

    declarations = {}
    for line in lines:
        if line.declares and declarations.setdefault(line.id, line) is not line:
            raise SystemExit(f"{line.id} is declared twice")
    for line in lines:
        if line.id not in declarations:
            raise SystemExit(f"{line.id} is not declared")
        if line.kind == "tree":
            line.children = repeat(declarations[line.id]).children
        line.kind = declarations[line.id].kind
    return sections
