#!/usr/bin/env python3
"""Writes the level files of levels 37-60 and their level-table rows.

Each level is a picture of its board (top row first) of space-separated tokens, its colours, moves
and goals. Run it after changing a level here, then tune its moves with chipfall_levelstats.

Tokens:
  c       a plain chip                  .       no cell
  _       an empty cell (the other cells of a 2 x 2 piece)
  egg1 egg2 bulb melon                  chips with layers
  box1 box2 honey iron slime tower sheep     blocks (tower and sheep: the top-left of their square)
  pot pearl0 pearl1 shell stone disc horse   chips
  cage bub                              a cover over a plain chip
  bal1 bal2 bal3                        balloons of one to three layers
  cbal:<Colour>  cbox:<Colour>          a colour balloon / a one-layer colour box
  tele:x:y                              a teleport over a plain chip, aimed at cell (x, y)
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = os.path.join(ROOT, "content/Export/Match3Submodule/Export/levels/Release")
TABLE = os.path.join(ROOT, "content/Export/Table/LevelInfo.json")

COLOURS = ["Red", "Green", "Blue", "Yellow", "Purple", "Orange"]

EGG, BULB, MELON, BOX, POT, HONEY, PEARL, SHELL, STONE = 30, 34, 33, 20, 36, 38, 39, 31, 50
IRON, CAGE, SLIME, DISC, BUBBLE, TELEPORT, SHEEP, HORSE = 27, 24, 23, 51, 25, 52, 47, 46
BALLOON, CBALLOON, CBOX, TOWER, CHIP = 22, 26, 28, 29, 21


def param(name, value=0, colour="Unknown", coord="(0, 0)", direction=1):
    return {"name": name, "Float": value, "ItemColor": colour, "Coordinate": coord, "Text": "",
            "Direction": direction}


def piece(name, element, kind, layer=1, params=None):
    return {"name": name, "elementId": element, "type": kind, "modifier": "", "layer": layer,
            "parameters": params or []}


def chip():
    return piece("SimpleChip", CHIP, "Chip")


def discolor(colours):
    group = {"id": 0, "number": 0, "keys": "[" + ",".join(str(i) for i in range(colours)) + "]",
             "values": "[" + ",".join("10" for _ in range(colours)) + "]", "ExtGroupType": ""}
    ext = param("ActiveRandomDiscolor")
    ext["discolorExtension"] = {"activeDiscolorRandom": "True", "randomListCount": 0, "randomList": "[]",
                                "discolorElementOfGroup": group}
    return piece("DiscolorElement", DISC, "Chip", params=[ext, param("ActiveRandomColor")])


def content(token, colours):
    simple = {
        "c": [chip()],
        "_": [],
        "egg1": [piece("Egg", EGG, "Chip", params=[param("layer", 1)])],
        "egg2": [piece("Egg", EGG, "Chip", params=[param("layer", 2)])],
        "bulb": [piece("Bulb", BULB, "Chip", params=[param("layer", 2)])],
        "melon": [piece("Watermelon", MELON, "Chip", params=[param("layer", 3)])],
        "box1": [piece("Box", BOX, "Block", params=[param("layer", 1)])],
        "box2": [piece("Box", BOX, "Block", params=[param("layer", 2)])],
        "pot": [piece("HoneyPot", POT, "Chip")],
        "honey": [piece("Honey", HONEY, "Block")],
        "pearl0": [piece("PearlChip", PEARL, "Chip", params=[param("direction", 0, direction=0)])],
        "pearl1": [piece("PearlChip", PEARL, "Chip", params=[param("direction", 0, direction=1)])],
        "shell": [piece("Shell", SHELL, "Chip", params=[param("direction", 0, direction=0)])],
        "stone": [piece("StoneChip", STONE, "Chip")],
        "iron": [piece("IronBox", IRON, "Block")],
        "cage": [chip(), piece("IronCage", CAGE, "Cage")],
        "slime": [piece("Slime", SLIME, "Block")],
        "bub": [chip(), piece("Bubble", BUBBLE, "Modifier")],
        "sheep": [piece("RainbowSheep", SHEEP, "Block", layer=3)],
        "tower": [piece("CanTower", TOWER, "Block", layer=3)],
        "horse": [piece("RainbowHorseChip", HORSE, "Chip")],
        "bal1": [piece("Balloon", BALLOON, "Chip", params=[param("layer", 1)])],
        "bal2": [piece("Balloon", BALLOON, "Chip", params=[param("layer", 2)])],
        "bal3": [piece("Balloon", BALLOON, "Chip", params=[param("layer", 3)])],
    }
    if token in simple:
        return simple[token]
    if token == "disc":
        return [discolor(colours)]
    kind, _, rest = token.partition(":")
    if kind == "cbal":
        assert rest in COLOURS[:colours], token
        return [piece("ColorBalloon", CBALLOON, "Chip", params=[param("color", 0, rest)])]
    if kind == "cbox":
        assert rest in COLOURS[:colours], token
        return [piece("ColorBox", CBOX, "Block", params=[param("layer", 1), param("color", 0, rest)])]
    if kind == "tele":
        x, y = rest.split(":")
        return [chip(), piece("Teleport", TELEPORT, "Modifier", params=[param("target", coord=f"({x}, {y})")])]
    raise ValueError("unknown token " + token)


def generator():
    return piece("Generator", 40, "Modifier", params=[param("generatorGroupsIndex", 0)])


def colour_goal(counts):
    params = [param("targetColorCount", len(counts))]
    params += [param(f"count_{i}", n, colour) for i, (colour, n) in enumerate(counts)]
    return {"prefabName": "ColorCollectionGoal", "goalId": CHIP, "parameters": params}


def collect_goal(element, n):
    return {"prefabName": "CollectionGoal", "goalId": element, "parameters": [param("count", n)]}


def level(number, colours, moves, board, goals, stars=(1500, 3000, 4500)):
    rows = [r.split() for r in board.strip().splitlines()]
    height, width = len(rows), len(rows[0])
    assert all(len(r) == width for r in rows), f"level {number}: ragged board"
    top = {}
    for row_index, row in enumerate(rows):
        for x, token in enumerate(row):
            if token != "." and x not in top:
                top[x] = row_index
    slots = []
    for row_index, row in enumerate(rows):
        y = height - 1 - row_index
        for x, token in enumerate(row):
            if token == ".":
                continue
            cell = content(token, colours)
            if top[x] == row_index:
                assert token == "c", f"level {number}: the top cell of column {x} holds a plain chip"
                cell.append(generator())
            slots.append({"position": f"({x}, {y})", "content": cell})
    keys = ",".join(str(i) for i in range(colours))
    values = ",".join("10" for _ in range(colours))
    return {
        "ID": number, "number": number, "colorCount": colours,
        "firstStarScore": stars[0], "secondStarScore": stars[1], "thirdStarScore": stars[2],
        "rocketHorizontalProbability": 0.5, "movesCount": moves, "width": width, "height": height,
        "path": "", "elementGroups": [],
        "generatorGroups": [{"id": 0, "number": 0, "keys": f"[{keys}]", "values": f"[{values}]",
                             "ExtGroupType": ""}],
        "generatorExtension": {"elementId": -1, "amount": 0, "max": 0, "min": 0},
        "parameters": [], "goals": goals, "slots": slots,
    }


# (number, level-table difficulty, design) of every level, in order.
SET = []


def add(number, difficulty, colours, moves, board, goals):
    SET.append((number, difficulty, level(number, colours, moves, board, goals)))


# 37-40 lead up to the first hard level; then blocks of five: an easy level, three in between, a hard
# one (difficulty 3).

add(37, 1, 4, 24, """
c c c c c c c c
c c c c c c c c
c c egg1 c c egg1 c c
c c c c c c c c
c egg2 c c c c egg2 c
c c c c c c c c
. c c egg1 egg1 c c .
. . c c c c . .
""", [collect_goal(EGG, 6), colour_goal([("Red", 18)])])

add(38, 1, 4, 19, """
. c c c c c c c .
c c c c c c c c c
c bub c bub c bub c bub c
bub c bulb c bub c bulb c bub
c bub c bub c bub c bub c
c c c c c c c c c
c c bulb c c c bulb c c
c c c c c c c c c
""", [collect_goal(BULB, 4), colour_goal([("Blue", 20), ("Green", 20)])])

add(39, 2, 4, 26, """
c c c c c c c c
c c c c c c c c
c c melon c c melon c c
c c c c c c c c
c melon c c c c melon c
c c c c c c c c
c c c c c c c c
c box1 box1 c c box1 box1 c
box2 box1 box2 box1 box1 box2 box1 box2
""", [collect_goal(BOX, 12), collect_goal(MELON, 4)])

add(40, 3, 4, 15, """
c c c c c c c
c c stone c stone c c
c cage c c c cage c
c c c stone c c c
cage c c c c c cage
c c stone c stone c c
c c c cage c c c
c cage c c c cage c
c c c c c c c
""", [collect_goal(STONE, 5), collect_goal(CAGE, 7)])

add(41, 1, 4, 9, """
c c c c c c c
c c c c c c c
c bal1 c c c bal1 c
c c bal2 c bal2 c c
bal1 c c c c c bal1
c c c bal1 c c c
c bal1 c c c bal1 c
c c c c c c c
""", [collect_goal(BALLOON, 9)])

add(42, 2, 4, 24, """
c c c c c c c c
c pot c c c c pot c
c c c pearl0 pearl1 c c c
pot c c c c c c pot
c c pearl1 c c pearl0 c c
c c c c c c c c
c c c pot pot c c c
honey honey c c c c honey honey
""", [collect_goal(HONEY, 9), collect_goal(PEARL, 4)])

add(43, 2, 4, 25, """
c c c c c c c c
c c shell c c shell c c
c c c c c c c c
shell c c c c c c shell
c c c shell shell c c c
c c c c c c c c
c c slime slime slime slime c c
c slime slime c c slime slime c
""", [collect_goal(SLIME, 8), collect_goal(SHELL, 6)])

add(44, 2, 4, 21, """
c c c c c c c c
c c c c c c c c
c disc c cage cage c disc c
c c c c c c c c
disc c cage c c cage c disc
c c c c c c c c
. c c disc disc c c .
. . c c c c . .
""", [collect_goal(DISC, 6), collect_goal(CAGE, 4)])

add(45, 3, 4, 21, """
c c c c c c c c
c c c c c c c c
c c c c c c c c
c c c c c c c c
c c c c c c c c
c c c c c c c c
box1 tower _ box2 box2 tower _ box1
box2 _ _ box1 box1 _ _ box2
""", [collect_goal(TOWER, 18), collect_goal(BOX, 8)])

add(46, 1, 4, 16, """
. . c c c c c . .
. c c c c c c c .
c c c c c c c c c
c c c c c c c c c
c c c c c c c c c
c c c c c c c c c
c c c c c c c c c
. c c c c c c c .
. . c c c c c . .
""", [colour_goal([("Red", 18), ("Yellow", 18), ("Green", 18)])])

add(47, 2, 3, 24, """
c c c c c c c c
c c c c c c c c
c cbal:Red c c c c cbal:Green c
c c c c c c c c
c c c cbal:Blue cbal:Green c c c
c c c c c c c c
c c c c c c c c
cbox:Red c cbox:Green c c cbox:Blue c cbox:Red
""", [collect_goal(CBOX, 4), collect_goal(CBALLOON, 4)])

add(48, 2, 3, 11, """
c c c c c c c c
c c c c c c c c
c horse c c c c horse c
c c c c c c c c
bub c bub c c bub c bub
c bub c horse horse c bub c
c c c c c c c c
c c c c c c c c
c c c c c c c c
""", [collect_goal(HORSE, 4), colour_goal([("Red", 30), ("Blue", 30)])])

add(49, 2, 4, 25, """
. . c c c c . .
. . cage c c cage . .
c c c c c c c c
c egg2 c egg2 egg2 c egg2 c
cage c c c c c c cage
c c egg1 c c egg1 c c
c c c c c c c c
c tele:5:6 c c c c tele:2:6 c
""", [collect_goal(EGG, 6), collect_goal(CAGE, 4)])

add(50, 3, 3, 19, """
c c c c c c c c
c c c c c c c c
c c c c c c c c
c sheep _ c c sheep _ c
c _ _ c c _ _ c
c c c c c c c c
c c c c c c c c
slime slime c slime slime c slime slime
""", [collect_goal(SHEEP, 2), collect_goal(SLIME, 6)])

add(51, 1, 4, 16, """
c c c c c c c
c c c c c c c
c bulb c c c bulb c
c c c pearl1 c c c
c pearl0 c c c pearl0 c
c c c bulb c c c
c c c c c c c
c c c c c c c
""", [collect_goal(BULB, 3), collect_goal(PEARL, 3)])

add(52, 2, 5, 26, """
c c c c c c c c c
c c c c c c c c c
c c melon c c c melon c c
c c c c stone c c c c
c stone c c c c c stone c
c c c melon c melon c c c
. c c c stone c c c .
. . c c c c c . .
""", [collect_goal(MELON, 4), collect_goal(STONE, 4)])

add(53, 2, 4, 27, """
c c c c c c c c
c shell c c c c shell c
c c c pot pot c c c
c c c c c c c c
pot c shell c c shell c pot
c c c c c c c c
c c c c c c c c
honey c honey c c honey c honey
""", [collect_goal(HONEY, 8), collect_goal(SHELL, 4)])

add(54, 2, 4, 18, """
c c c c c c c c
c c c c c c c c
c disc c c c c disc c
c c c disc disc c c c
c c c c c c c c
c c c c c c c c
c tower _ c c tower _ c
c _ _ c c _ _ c
""", [collect_goal(TOWER, 18), collect_goal(DISC, 4)])

add(55, 3, 4, 17, """
c c c c c c c c c
c c c c c c c c c
c c c c c c c c c
c c c c c c c c c
c c c c c c c c c
c c c c c c c c c
box1 c c box2 box2 box2 c c box1
box1 box2 iron c iron c iron box2 box1
""", [collect_goal(IRON, 3), collect_goal(BOX, 9), colour_goal([("Yellow", 16)])])

add(56, 1, 4, 21, """
c c c c c c c
c c c c c c c
c bal2 c c c bal2 c
bub c bub c bub c bub
c bub c bal1 c bub c
bal1 c c c c c bal1
c c c c c c c
""", [collect_goal(BALLOON, 5), colour_goal([("Yellow", 20)])])

add(57, 2, 3, 24, """
c c c c c c c c
c c c c c c c c
c egg2 c c c c egg2 c
c c c egg1 egg1 c c c
c c c c c c c c
c c c c c c c c
slime c c c c c c slime
cbox:Red slime cbox:Green c c cbox:Blue slime cbox:Red
""", [collect_goal(CBOX, 4), collect_goal(EGG, 4), collect_goal(SLIME, 4)])

add(58, 2, 3, 12, """
c c c c c c c c
c cage c c c c cage c
c c horse c c horse c c
c c c c c c c c
c stone c cage cage c stone c
c c c c c c c c
c c stone c c stone c c
c c c c c c c c
""", [collect_goal(HORSE, 2), collect_goal(CAGE, 4), collect_goal(STONE, 4)])

add(59, 2, 3, 17, """
c c c c c c c c c
c c c c c c c c c
c c c c c c c c c
c c c c c c c c c
c c c sheep _ c c c c
c c c _ _ c c c c
c c c c c c c c c
c tower _ c c c tower _ c
c _ _ c c c _ _ c
""", [collect_goal(SHEEP, 1), collect_goal(TOWER, 18)])

add(60, 3, 4, 20, """
c c c c c c c c c
c c cage c c c cage c c
c bal2 c c melon c c bal2 c
c c c c c c c c c
bub c bub c c c bub c bub
c c c egg2 c egg2 c c c
c c c c c c c c c
c c c c c c c c c
box1 box2 c slime slime slime c box2 box1
""", [collect_goal(BOX, 4), collect_goal(SLIME, 3), collect_goal(BALLOON, 2),
      collect_goal(EGG, 2), collect_goal(CAGE, 2)])


def main():
    only = {int(a) for a in sys.argv[1:]}
    for number, _, design in SET:
        if only and number not in only:
            continue
        with open(os.path.join(LEVELS, f"LevelItem_{number}.json"), "w") as f:
            json.dump(design, f, separators=(",", ":"))
    with open(TABLE) as f:
        rows = {r["Id"]: r for r in json.load(f)}
    for number, difficulty, _ in SET:
        rows[number] = {"Id": number, "fileId": number, "noCrown": 0, "difficulty": difficulty}
    with open(TABLE, "w") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(rows[k]) for k in sorted(rows)) + "\n]\n")


if __name__ == "__main__":
    main()
