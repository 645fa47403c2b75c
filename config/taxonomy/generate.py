#!/usr/bin/env python3
"""Writes the sample taxonomy as XBRL 2.1 schemas and linkbases."""

import argparse
import itertools
import sys
import xml.etree.ElementTree as xml
from collections import Counter, defaultdict
from pathlib import Path

sys.dont_write_bytecode = True  # The build leaves the source folder as it is.
from tables import DIMENSIONS, TUPLES, read_marks, read_sections

NOTICE = " A sample for Quorvel. This is not the published taxonomy, and says nothing about a real filing. "

MODULES = ["gcd", "gaap-ci", "bra", "fi", "ins", "pi"]
MARKS_FOLDER = "de-ref-2010-02-19"

# Each entry point's module and the end of its file name.
ENTRY_POINTS = {
    "gcd": ("gcd", "shell"),
    "gaap-ci": ("gaap-ci", "shell-fiscal"),
    "gaap-ci-micro": ("gaap-ci", "shell-fiscal-microbilg"),
    "bra": ("bra", "shell-fiscal"),
    "bra-micro": ("bra", "shell-fiscal-microbilg"),
    "fi": ("fi", "shell-staffelform-fiscal"),
    "ins": ("ins", "shell-fiscal"),
    "pi": ("pi", "shell-staffelform-fiscal"),
}

# Each kind of item's type, substitution group, period type and whether it is abstract.
ITEMS = {
    "heading": ("string", "xbrli:item", "duration", True),
    "stock": ("monetary", "xbrli:item", "instant", False),
    "flow": ("monetary", "xbrli:item", "duration", False),
    "text": ("string", "xbrli:item", "duration", False),
    "option": ("string", None, "duration", False),
    "date": ("date", "xbrli:item", "duration", False),
    "flag": ("boolean", "xbrli:item", "duration", False),
    "number": ("decimal", "xbrli:item", "duration", False),
    "cube": ("string", "xbrldt:hypercubeItem", "duration", True),
    "axis": ("string", "xbrldt:dimensionItem", "duration", True),
    "key": ("string", "xbrldt:dimensionItem", "duration", True),
}

NAMESPACES = {
    "xs": "http://www.w3.org/2001/XMLSchema",
    "xlink": "http://www.w3.org/1999/xlink",
    "link": "http://www.xbrl.org/2003/linkbase",
    "xbrli": "http://www.xbrl.org/2003/instance",
    "xbrldt": "http://xbrl.org/2005/xbrldt",
}
SCHEMAS = {
    "link": "http://www.xbrl.org/2003/xbrl-linkbase-2003-12-31.xsd",
    "xbrli": "http://www.xbrl.org/2003/xbrl-instance-2003-12-31.xsd",
    "xbrldt": "http://www.xbrl.org/2005/xbrldt-2005.xsd",
}
ROLE = "http://www.xbrl.org/2003/role/"
ARCROLE = "http://www.xbrl.org/2003/arcrole/"
LINKBASE_ARCROLE = "http://www.w3.org/1999/xlink/properties/linkbase"
DIMENSIONAL_ARCROLE = "http://xbrl.org/int/dim/arcrole/"


def add(parent, tag, text=None, **attributes):
    """Adds an element. An underscore in an attribute's name stands for the colon."""
    element = xml.SubElement(parent, tag, {key.replace("_", ":"): str(value) for key, value in attributes.items()})
    element.text = text
    return element


def document(tag, prefixes, **attributes):
    return xml.Element(tag, {f"xmlns:{prefix}": uri for prefix, uri in prefixes.items()} | attributes)


def schema(namespace, prefixes=None):
    attributes = {"targetNamespace": namespace, "elementFormDefault": "qualified"}
    return document("xs:schema", NAMESPACES | (prefixes or {}), **attributes)


def add_standard_import(root, prefix):
    add(root, "xs:import", namespace=NAMESPACES[prefix], schemaLocation=SCHEMAS[prefix])


def relationships(lines):
    return ((line, child) for line in lines for child in line.children)


def tables_of(section):
    return (line for line in section.walk() if any(child.kind == "cube" for child in line.children))


def dimensional_relationships(parent):
    """The arcs of a table, with their arcroles. Tuples can be neither members nor primary items."""
    for child in parent.children:
        if child.kind in TUPLES:
            continue
        if child.kind == "cube":
            yield parent, child, "all"
        elif child.kind in DIMENSIONS:
            yield parent, child, "hypercube-dimension"
        else:
            yield parent, child, "dimension-domain" if parent.kind == "axis" else "domain-member"
        yield from dimensional_relationships(child)


class ExtendedLink:
    """Fills one link; each concept gets one locator, and each pair of concepts one arc."""

    def __init__(self, taxonomy, linkbase, kind, role):
        self.taxonomy = taxonomy
        self.kind = kind
        self.element = add(linkbase, f"link:{kind}Link", xlink_type="extended", xlink_role=role)
        self.located = set()
        self.connected = set()

    def locate(self, line):
        if line.id not in self.located:
            self.located.add(line.id)
            href = f"{self.taxonomy.schema_address(line.module)}#{line.id}"
            add(self.element, "link:loc", xlink_type="locator", xlink_href=href, xlink_label=line.id)
        return line.id

    def connect(self, source, target, arcrole, **attributes):
        if (source, target) not in self.connected:
            self.connected.add((source, target))
            ends = {"xlink_arcrole": arcrole, "xlink_from": source, "xlink_to": target}
            add(self.element, f"link:{self.kind}Arc", xlink_type="arc", **ends, **attributes)

    def relate(self, parent, child, arcrole, **attributes):
        self.connect(self.locate(parent), self.locate(child), arcrole, order=next(self.taxonomy.orders), **attributes)


class Taxonomy:
    """The documents of one version."""

    def __init__(self, base, date, sections):
        self.base = base
        self.date = date
        self.sections = sections
        self.orders = itertools.count(1)
        self.documents = {}  # By their paths below the base.
        self.linkbases = defaultdict(list)  # For each entry point, the kinds and paths.
        self.roles = defaultdict(set)  # For each module, the names.
        self.linkbase_names = Counter()

    def folder(self, module):
        return f"de-{module}-{self.date}"

    def path(self, module, ending):
        return f"{self.folder(module)}/{self.folder(module)}{ending}"

    def schema_address(self, module):
        return self.base + self.path(module, ".xsd")

    def role_address(self, module, role):
        return f"{self.base}de-{module}/role/{role}"

    def declarations(self, module):
        return [line for each in self.sections if each.module == module for line in each.walk() if line.declares]

    def build(self, modules):
        for section in self.sections:
            if section.entry_points:
                self.add_section(section)
        for module in modules:
            self.add_module_schema(module)
        for name, (module, ending) in ENTRY_POINTS.items():
            if module in modules:
                self.add_entry_point(name, module, ending)
        return self.documents

    # Linkbases

    def new_linkbase(self, section, kind, name):
        prefixes = {prefix: NAMESPACES[prefix] for prefix in ("link", "xlink", "xbrldt")}
        linkbase = document("link:linkbase", prefixes)
        stem = self.path(section.module, f"-{kind}-{name}")
        self.linkbase_names[stem] += 1
        path = stem + (f"-{self.linkbase_names[stem]}" if self.linkbase_names[stem] > 1 else "") + ".xml"
        self.documents[path] = linkbase
        for entry_point in ENTRY_POINTS:
            if entry_point in section.entry_points or ("all" in section.entry_points and entry_point != "gcd"):
                self.linkbases[entry_point].append((kind, path))
        return linkbase

    def new_link(self, section, kind, module, role, arcroles=()):
        """A link in a role of our own, in a linkbase of its own."""
        self.roles[module].add(role)
        address = self.role_address(module, role)
        linkbase = self.new_linkbase(section, kind, role)
        href = f"{self.schema_address(module)}#role_{role}"
        add(linkbase, "link:roleRef", roleURI=address, xlink_type="simple", xlink_href=href)
        for arcrole in arcroles:
            uri, href = DIMENSIONAL_ARCROLE + arcrole, f"{SCHEMAS['xbrldt']}#{arcrole}"
            add(linkbase, "link:arcroleRef", arcroleURI=uri, xlink_type="simple", xlink_href=href)
        return ExtendedLink(self, linkbase, kind, address)

    def add_section(self, section):
        pairs = list(relationships(section.walk()))
        if section.presented:
            link = self.new_link(section, "presentation", section.role_module, section.role)
            for parent, child in pairs:
                link.relate(parent, child, ARCROLE + "parent-child")
        if summands := [(parent, child) for parent, child in pairs if child.weight]:
            link = self.new_link(section, "calculation", section.role_module, section.role)
            for parent, child in summands:
                link.relate(parent, child, ARCROLE + "summation-item", weight=child.weight)
        for table in tables_of(section):
            self.add_table(section, table)

    def add_table(self, section, table):
        arcs = list(dimensional_relationships(table))
        link = self.new_link(section, "definition", section.module, table.name, sorted({arc[2] for arc in arcs}))
        for parent, child, arcrole in arcs:
            cube = {"xbrldt_contextElement": "scenario", "xbrldt_closed": "true"} if arcrole == "all" else {}
            link.relate(parent, child, DIMENSIONAL_ARCROLE + arcrole, **cube)

    def add_marks(self, module, lines):
        linkbase = document("link:linkbase", NAMESPACES | {"ref": self.base + MARKS_FOLDER})
        link = ExtendedLink(self, linkbase, "reference", ROLE + "link")
        for line in lines:
            label = f"marks_{line.id}"
            role = ROLE + "mandatoryDisclosureRef"
            reference = add(link.element, "link:reference", xlink_type="resource", xlink_label=label, xlink_role=role)
            for mark, value in line.marks.items():
                add(reference, f"ref:{mark}", value)
            link.connect(link.locate(line), label, ARCROLE + "concept-reference")
        path = self.path(module, "-reference.xml")
        self.documents[path] = linkbase
        return path

    # Schemas

    def add_linkbase_ref(self, appinfo, kind, path):
        roles = {"xlink_role": f"{ROLE}{kind}LinkbaseRef", "xlink_arcrole": LINKBASE_ARCROLE}
        add(appinfo, "link:linkbaseRef", xlink_type="simple", xlink_href=self.base + path, **roles)

    def add_module_schema(self, module):
        namespace = self.base + self.folder(module)
        root = schema(namespace, {f"de-{module}": namespace})
        lines = self.declarations(module)

        appinfo = add(add(root, "xs:annotation"), "xs:appinfo")
        self.add_linkbase_ref(appinfo, "reference", self.add_marks(module, [line for line in lines if line.marks]))
        for role in sorted(self.roles[module]):
            role_type = add(appinfo, "link:roleType", roleURI=self.role_address(module, role), id=f"role_{role}")
            for kind in ("presentation", "calculation", "definition"):
                add(role_type, "link:usedOn", f"link:{kind}Link")

        add_standard_import(root, "xbrli")
        add_standard_import(root, "xbrldt")
        marks = self.base + MARKS_FOLDER
        add(root, "xs:import", namespace=marks, schemaLocation=f"{marks}/{MARKS_FOLDER}.xsd")
        for line in lines:
            if line.kind in TUPLES:
                declare_tuple(root, line)
            elif line.kind != "option":
                declare_item(root, line.module, line.name, line.kind)
        self.documents[self.path(module, ".xsd")] = root

    def add_entry_point(self, name, module, ending):
        root = schema(self.base + self.path(module, f"-{ending}"))
        appinfo = add(add(root, "xs:annotation"), "xs:appinfo")
        for kind, path in self.linkbases[name]:
            self.add_linkbase_ref(appinfo, kind, path)
        for each in [module] if module in ("gcd", "gaap-ci") else ["gaap-ci", module]:
            add(root, "xs:import", namespace=self.base + self.folder(each), schemaLocation=self.schema_address(each))
        self.documents[self.path(module, f"-{ending}.xsd")] = root


def declare(root, module, name, **attributes):
    return add(root, "xs:element", name=name, id=f"de-{module}_{name}", **attributes)


def declare_item(root, module, name, kind, head=None):
    item_type, group, period, abstract = ITEMS[kind]
    attributes = {"abstract": "true"} if abstract else {}
    if kind == "key":
        domain = declare(root, module, f"{name}.domain", type="xs:string")
        attributes["xbrldt_typedDomainRef"] = "#" + domain.get("id")
    attributes |= {"type": f"xbrli:{item_type}ItemType", "substitutionGroup": head or group}
    declare(root, module, name, nillable="true", xbrli_periodType=period, **attributes)


def contents_of(line):
    """What a tuple holds itself: the lines below it, except those inside further tuples."""
    for child in line.children:
        yield child
        if child.kind not in TUPLES:
            yield from contents_of(child)


def declare_tuple(root, line):
    element = declare(root, line.module, line.name, substitutionGroup="xbrli:tuple", nillable="true")
    content = add(element, "xs:complexType")
    choice = add(content, "xs:choice", minOccurs=0, maxOccurs=1 if line.kind == "choice" else "unbounded")
    add(content, "xs:attribute", name="id", type="xs:ID", use="optional")
    if line.kind == "tuple":
        for child in contents_of(line):
            add(choice, "xs:element", ref=f"de-{child.module}:{child.name}")
        return

    head = f"de-{line.module}:{line.name}.head"
    add(choice, "xs:element", ref=head)
    declare_item(root, line.module, f"{line.name}.head", "heading")
    for option in line.children:
        declare_item(root, option.module, option.name, option.kind, head)


def marks_schema(base):
    """Declares the marks of all modules and versions, since they all share this schema."""
    root = schema(base + MARKS_FOLDER)
    add_standard_import(root, "link")
    for mark in sorted(read_marks(MODULES)):
        add(root, "xs:element", name=mark, id=f"de-ref_{mark}", type="xs:string", substitutionGroup="link:part")
    return root


def write(path, root):
    xml.indent(root)
    path.parent.mkdir(parents=True, exist_ok=True)
    text = f'<?xml version="1.0" encoding="UTF-8"?>\n<!--{NOTICE}-->\n{xml.tostring(root, encoding="unicode")}\n'
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to write into")
    parser.add_argument("--date", required=True, help="the version's date, YYYY-MM-DD")
    parser.add_argument("--modules", nargs="+", choices=MODULES, default=MODULES)
    parser.add_argument("--fillers", type=int, default=0, help="the number of extra balance-sheet positions")
    parser.add_argument("--base", default="http://www.xbrl.de/taxonomies/", help="what the namespaces begin with")
    options = parser.parse_args()

    sections = read_sections(options.modules, options.date, options.fillers)
    documents = Taxonomy(options.base, options.date, sections).build(options.modules)
    documents[f"{MARKS_FOLDER}/{MARKS_FOLDER}.xsd"] = marks_schema(options.base)
    for path, root in documents.items():
        write(options.output / path, root)


if __name__ == "__main__":
    main()
