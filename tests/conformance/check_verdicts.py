"""Compares the verdicts of xbrl-conformance with those that the suites of XBRL 2.1 and Dimensions expect.

A case must differ exactly if known-deviations.tsv lists it. The suites are not part of this repository:
VEXO_CONFORMANCE_DIR names the folder with their cases.tsv.
"""

import csv
import os
import subprocess
import sys
from pathlib import Path

SKIPPED = 77


def read_column(table, column):
    with open(table, encoding="utf-8", newline="") as file:
        return {row["id"]: row[column] for row in csv.DictReader(file, delimiter="\t", quoting=csv.QUOTE_NONE)}


def find_faults(expected, verdicts, deviations):
    for case in deviations.keys() - expected.keys():
        yield case, "is listed, but no such case exists"
    for case, verdict in expected.items():
        if case not in verdicts:
            yield case, "got no verdict"
        elif verdicts[case] != verdict and case not in deviations:
            yield case, f"should be {verdict}"
        elif verdicts[case] == verdict and case in deviations:
            yield case, "is listed, but agrees"


def main(program, *arguments):
    folder = os.environ.get("VEXO_CONFORMANCE_DIR")
    if not folder:
        print("VEXO_CONFORMANCE_DIR is not set")
        return SKIPPED

    cases = Path(folder, "cases.tsv")
    run = subprocess.run([program, cases, *arguments], capture_output=True, encoding="utf-8", errors="replace")
    if run.returncode != 0:
        print(run.stderr, f"{program} ended with status {run.returncode}", sep="\n")
        return 1

    expected = read_column(cases, "expected")
    verdicts = dict(line.split("\t")[:2] for line in run.stdout.splitlines())
    deviations = read_column(Path(__file__).with_name("known-deviations.tsv"), "cause")
    faults = list(find_faults(expected, verdicts, deviations))
    for case, fault in faults:
        print(case, fault)
        for line in run.stderr.splitlines():
            if line.startswith(f"{case}: "):
                print("   ", line.removeprefix(f"{case}: "))

    agreeing = sum(verdicts.get(case) == verdict for case, verdict in expected.items())
    print(f"{agreeing} of {len(expected)} cases agree, {len(deviations)} are known to differ")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
