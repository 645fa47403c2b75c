"""Usage: compress.py INPUT OUTPUT

Writes a file as one zlib stream."""

import sys
import zlib
from pathlib import Path

source, target = map(Path, sys.argv[1:])
target.write_bytes(zlib.compress(source.read_bytes(), zlib.Z_BEST_COMPRESSION))
