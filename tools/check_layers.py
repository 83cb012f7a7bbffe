#!/usr/bin/env python3
"""Fails when an include in src/ points up the folder order, or when the includes form a cycle.

Folders, lowest first; folders on one line are one layer and may include each other as long as
no cycle forms between them:

    engine < sdk < core < net, assets, ui < tables < data < board < level < pieces < screens < home < app

In the session pipeline (level) and the panel framework (ui) a cycle is also refused between the
files of the folder: a unit (a header with its .cpp) that includes, directly or not, a unit that
includes it back.

Usage: tools/check_layers.py [SRC_DIR]  (default: src beside this script's folder)
"""
import os
import re
import sys
from collections import defaultdict

LAYERS = [["engine"], ["sdk"], ["core"], ["net", "assets", "ui"], ["tables"], ["data"], ["board"],
          ["level"], ["pieces"], ["screens"], ["home"], ["app"]]
RANK = {folder: i for i, layer in enumerate(LAYERS) for folder in layer}
# Folders whose classes never depend on each other both ways.
UNIT_CYCLE_FOLDERS = {"level", "ui"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_includes(src):
    """Yields (file relative to src, line number, included path) for every quoted include."""
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".hpp", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m:
                        yield rel, number, m.group(1)


def cycles(graph):
    """Strongly connected components of more than one node (Tarjan, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in list(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    problems = []
    folder_graph = defaultdict(set)
    unit_graph = defaultdict(set)
    for rel, number, target in read_includes(src):
        source_folder = rel.split("/")[0]
        target_folder = target.split("/")[0]
        if ".." in target.split("/"):
            problems.append(f"{rel}:{number}: include path with '..': {target}")
            continue
        if source_folder not in RANK:
            problems.append(f"{rel}: folder '{source_folder}' has no place in the layer order")
            continue
        if target_folder not in RANK:
            problems.append(f"{rel}:{number}: include outside the known folders: {target}")
            continue
        if RANK[target_folder] > RANK[source_folder]:
            problems.append(f"{rel}:{number}: {source_folder} includes higher {target_folder}: {target}")
        if target_folder != source_folder:
            folder_graph[source_folder].add(target_folder)
        elif source_folder in UNIT_CYCLE_FOLDERS:
            unit_graph[os.path.splitext(rel)[0]].add(os.path.splitext(target)[0])
    for component in cycles(folder_graph):
        problems.append("folders include each other in a cycle: " + ", ".join(component))
    for component in cycles(unit_graph):
        problems.append("files include each other in a cycle: " + ", ".join(component))
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} problem(s)")
        return 1
    print("check_layers: includes follow the layer order, no cycles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
