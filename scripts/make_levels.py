#!/usr/bin/env python3
"""Writes the campaign's scenes: content/scenes/StartScene.json and the
sixteen level scenes "1".."16". Each level is a course to the right along a
floor whose top is at y = -8 (where the level flow puts the player), broken
by pits over kill zones, hazards lying on the floor, steps and level
enemies; moving scenery works above it. The features and their number grow
with the level. Run it after changing the layout rules; the scenes it
writes are content like any other."""
import json
import random
from pathlib import Path

SCENES = Path(__file__).resolve().parent.parent / "content" / "scenes"
FLOOR = -8.0
START = -14.0
# From this level on every second enemy also carries a knife on its free
# hand, on its side's shot layer so it cuts the player and not itself.
BLADES_FROM = 9


def box(name, x, y, w, h, color, tag="Environment", layer="Ground", order=5):
    return {"name": name, "tag": tag, "layer": layer, "position": [x, y],
            "components": [{"type": "BoxCollider2D", "size": [w, h]},
                           {"type": "SpriteRenderer", "shape": "rectangle", "size": [w, h],
                            "color": color, "sortingOrder": order}]}


def button(name, label, x, y, op, color="#FFB300"):
    return {"template": "ui_button", "name": name, "overrides": {
        ".": {"components": {
            "RectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [x, y]},
            "Image": {"color": color},
            "hoverbutton": {"clickoffsound": "/ClickSound"},
            "Button": {"onClick": [{"target": "/GameManagement", "component": "GameManagement", "op": op}]}}},
        "Label": {"components": {"Text": {"key": label}}}}}


def canvas_panel(name, title, buttons):
    return {"template": "ui_panel", "name": name, "active": False, "overrides": {
        ".": {"addComponents": [{"type": "PlayerDeadPanel"}], "children": buttons},
        "Title": {"components": {"Text": {"key": title}}}}}


def level_ui():
    pause = canvas_panel("PauseCanvas", "level.paused", [
        button("ContinueButton", "level.continue", 0, 40, "oncontinue"),
        button("ReplayButton", "level.replay", 0, -110, "replaybutton"),
        button("MenuButton", "level.menu", 0, -260, "mainmenubutton", "#546E7A")])
    dead = canvas_panel("DeadCanvas", "level.you_died", [
        button("ReplayButton", "level.replay", 0, -60, "replaybutton"),
        button("MenuButton", "level.menu", 0, -210, "mainmenubutton", "#546E7A")])
    done = canvas_panel("LevelCompleteCanvas", "level.complete", [
        button("NextButton", "level.next", 0, -60, "nextlevel"),
        button("MenuButton", "level.menu", 0, -210, "mainmenubutton", "#546E7A")])
    pause_button = button("PauseButton", "duel.pause_sign", 0, -120, "pausebutton", "#FFFFFF40")
    pause_button["overrides"]["."]["components"]["RectTransform"].update(
        {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -90], "sizeDelta": [120, 120]})
    return [
        {"name": "LevelCanvas", "layer": "UI", "components": [{"type": "Canvas", "sortingOrder": 0}],
         "children": [pause_button]},
        {"name": "PanelsCanvas", "layer": "UI", "components": [{"type": "Canvas", "sortingOrder": 5}],
         "children": [pause, dead, done]},
    ]


TREE_PICTURES = [{"kind": "blob", "seed": 3}, {"kind": "blob", "seed": 8}, "circle", "capsule"]
GRASS_PICTURES = [{"kind": "blob", "seed": 21}, "roundedRectangle", "capsule"]
ROCK_PICTURES = [{"kind": "blob", "seed": 40}, {"kind": "blob", "seed": 41}, "circle"]


class Course:
    def __init__(self, level):
        self.level = level
        self.rng = random.Random(1000 + level)
        self.objects = []
        self.x = -8.0            # the floor is laid up to here
        self.floor_from = START
        self.enemies = 0
        self.trees, self.grasses, self.rocks = [], [], []
        self.hazards = 0

    def lay_floor(self, to):
        w = to - self.floor_from
        if w > 0:
            n = len([o for o in self.objects if o.get("name", "").startswith("Floor")])
            self.objects.append(box("Floor%d" % n, self.floor_from + w / 2, FLOOR - 1.5, w, 3, "#5D4037"))
            self.dress(self.floor_from, to)
        self.floor_from = to

    def dress(self, a, b):
        x = a + 1.0
        while x < b - 1.0:
            kind = self.rng.randrange(3)
            n = len(self.trees) + len(self.grasses) + len(self.rocks)
            if kind == 0:
                name = "Tree%d" % n
                self.trees.append("Dressing/" + name)
                obj = {"name": name, "position": [x, FLOOR + 1.6], "components": [
                    {"type": "SpriteRenderer", "shape": "circle", "size": [2.4, 3.2], "color": "#2E7D32", "sortingOrder": -2}]}
            elif kind == 1:
                name = "Grass%d" % n
                self.grasses.append("Dressing/" + name)
                obj = {"name": name, "position": [x, FLOOR + 0.2], "components": [
                    {"type": "SpriteRenderer", "shape": "roundedRectangle", "size": [1.4, 0.6], "color": "#66BB6A", "sortingOrder": -1}]}
            else:
                name = "Rock%d" % n
                self.rocks.append("Dressing/" + name)
                obj = {"name": name, "position": [x, FLOOR + 0.3], "components": [
                    {"type": "SpriteRenderer", "shape": "circle", "size": [1.6, 1.2], "color": "#78909C", "sortingOrder": -1}]}
            self.dressing.append(obj)
            x += self.rng.uniform(2.5, 5.0)

    def pit(self):
        self.lay_floor(self.x)
        self.objects.append({"template": "hazard_kill_zone", "name": "Pit%d" % self.hazards,
                             "position": [self.x + 1.25, FLOOR - 2.5]})
        self.hazards += 1
        self.x += 2.5
        self.floor_from = self.x

    def on_floor(self, template, width, name):
        self.objects.append({"template": template, "name": "%s%d" % (name, self.hazards),
                             "position": [self.x + width / 2, FLOOR]})
        self.hazards += 1
        self.x += width

    def step(self):
        h = self.rng.choice([0.8, 1.2, 1.6])
        self.objects.append(box("Step%d" % self.hazards, self.x + 1.0, FLOOR + h / 2, 2.0, h, "#8D6E63", tag="Step"))
        self.hazards += 1
        self.x += 2.0

    def enemy(self):
        name = "voyvoda2" if self.enemies == 0 else "voyvoda2 (%d)" % self.enemies
        health = 60 + 10 * self.level
        overrides = {".": {"components": {
            "EnemyHealth": {"health": health, "healthreturn": health},
            "AIBehaviourScript": {"targetint": self.rng.choice([1, 2])}}}}
        if self.level >= BLADES_FROM and self.enemies % 2 == 1:
            overrides["Root/LowerArmL"] = {"children": [
                {"template": "blade_knife", "name": "Knife", "layer": "BulletPlayer2"}]}
        self.objects.append({"template": "voyvoda2", "name": name, "position": [self.x + 2.0, FLOOR],
                             "overrides": overrides})
        self.enemies += 1
        self.x += 4.0

    def gun(self, template):
        self.objects.append({"template": template, "name": "LevelGun%d" % len(self.objects),
                             "position": [self.x, FLOOR + 0.3],
                             "overrides": {".": {"components": {"Gun": {"bulletcounter": 120}}}}})

    def run(self, n):
        self.x += n


def level_scene(level):
    c = Course(level)
    c.dressing = []
    c.gun("gun_rifle")
    c.run(10)
    kinds = ["step", "needles", "pit", "stakes"]
    features = 3 + level
    enemies_due = 1 + level // 2
    checkpoint_at = features // 2
    for i in range(features):
        if i == checkpoint_at:
            c.objects.append({"name": "Checkpoint", "position": [c.x, FLOOR], "components": [
                {"type": "BoxCollider2D", "size": [1.0, 3.0], "offset": [0, 1.5], "isTrigger": True},
                {"type": "LevelCheckpoint"}],
                "children": [{"name": "Pole", "position": [0, 1.5], "components": [
                    {"type": "SpriteRenderer", "shape": "rectangle", "size": [0.15, 3.0], "color": "#FFFFFF", "sortingOrder": 1}]}]})
            c.run(1)
            c.gun("gun_rifle")
            c.run(10)
        kind = kinds[c.rng.randrange(min(len(kinds), 1 + level // 2 + 1))]
        if kind == "step":
            c.step()
        elif kind == "needles":
            c.on_floor("hazard_needles", 1.6, "Needles")
        elif kind == "pit":
            c.pit()
        else:
            c.on_floor("hazard_stakes", 1.6, "Stakes")
        c.run(c.rng.uniform(5.0, 7.0))
        if enemies_due > 0 and (i % 2 == 1 or features - i <= enemies_due):
            c.enemy()
            enemies_due -= 1
            c.run(c.rng.uniform(5.0, 7.0))
    c.run(6)
    goal_x = c.x
    c.run(6)
    c.lay_floor(c.x)
    end = c.x
    # Moving scenery above the course, out of the way of the walk.
    for i, x in enumerate(range(4, int(end) - 4, 24)):
        c.objects.append({"template": "scenery_platform_bob", "name": "BobbingPlatform%d" % i, "position": [x, FLOOR + 12.0]})
        c.objects.append({"template": "scenery_rock_floating", "name": "FloatingRock%d" % i, "position": [x + 9, FLOOR + 11.0]})
    if level >= 6:
        for i, x in enumerate(range(20, int(end) - 10, 30)):
            c.objects.append({"template": "hazard_lightning_strikes", "name": "Storm%d" % i,
                              "position": [x, FLOOR + 9.0], "overrides": {".": {"components": {
                                  "LightningStrikes": {"strike": "hazard_lightning_level",
                                                       "spanStart": [0, 30], "spanEnd": [1, 30],
                                                       "onStrike": [{"target": "/GameManagement",
                                                                     "component": "GameManagement",
                                                                     "op": "lightningsound"}]}}}}})
    c.objects.append(box("WallStart", START - 1.0, FLOOR + 10.0, 2.0, 26.0, "#4E342E", layer="Wall"))
    c.objects.append(box("WallEnd", end + 1.0, FLOOR + 10.0, 2.0, 26.0, "#4E342E", layer="Wall"))
    c.objects.append({"name": "Goal", "position": [goal_x, FLOOR + 2.0], "components": [
        {"type": "BoxCollider2D", "size": [1.5, 4.0], "isTrigger": True},
        {"type": "LevelGoal"},
        {"type": "SpriteRenderer", "shape": "rectangle", "size": [0.25, 4.0], "color": "#FDD835", "sortingOrder": 1}],
        "children": [{"name": "Flag", "position": [0.7, 1.5], "components": [
            {"type": "SpriteRenderer", "shape": "rectangle", "size": [1.2, 0.8], "color": "#43A047", "sortingOrder": 1}]}]})
    sky = ["#8EC5FC", "#A1E3D8", "#F6D365", "#C2E9FB"][level % 4] if level < 6 else "#607D8B"
    head = [
        {"name": "GameManagement", "components": [
            {"type": "GameManagement", "player": "campaign_player",
             "pausecanvas": "PanelsCanvas/PauseCanvas", "deadcanvas": "PanelsCanvas/DeadCanvas",
             "levelcompletecanvas": "PanelsCanvas/LevelCompleteCanvas",
             "audioSource": "GameManagement", "audioSource2": "GameManagement/Music", "audioClip": ["thunder", "thunderRoll", "thunderFar"],
             "backgroundmusic": "music", "spawnclip": "pickup", "spawnparticle": "impact_pistol",
             "trees": c.trees, "grasses": c.grasses, "rocks": c.rocks,
             "treesprites": TREE_PICTURES, "grasssprites": GRASS_PICTURES, "rocksprites": ROCK_PICTURES},
            {"type": "AudioSource"}],
         "children": [{"name": "Music", "components": [{"type": "AudioSource", "volume": 0.5}]}]},
        {"name": "SceneManagement", "components": [{"type": "SceneManagement"}]},
        {"name": "Camera 1", "tag": "MainCamera", "position": [-1, FLOOR + 3], "components": [
            {"type": "Camera", "orthographicSize": 7, "backgroundColor": sky},
            {"type": "CameraFollow", "zoomoutint": 10, "duration": 2}]},
        {"name": "ClickSound", "components": [{"type": "AudioSource", "clip": "click"}]},
        {"name": "Dressing", "children": c.dressing},
    ]
    return {"_comment": "Campaign level %d, written by scripts/make_levels.py: a course to the right from x = -6 to the goal at x = %.0f with %d level enemies; the floor's top is at y = -8." % (level, goal_x, c.enemies),
            "objects": head + c.objects + level_ui()}


def start_scene():
    def b(name, label, y, op):
        return {"template": "ui_button", "name": name, "overrides": {
            ".": {"components": {
                "RectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, y]},
                "hoverbutton": {"clickoffsound": "/ClickSound"},
                "Button": {"onClick": [{"target": "/SceneManagement", "component": "SceneManagement", "op": op}]}}},
            "Label": {"components": {"Text": {"key": label}}}}}
    menu = {"template": "ui_button", "name": "MenuButton", "overrides": {
        ".": {"components": {
            "RectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, -300]},
            "Image": {"color": "#546E7A"},
            "hoverbutton": {"clickoffsound": "/ClickSound"},
            "Button": {"onClick": [{"target": "/SceneManagement", "component": "SceneLoader", "op": "Load", "arg": "Menu"}]}}},
        "Label": {"components": {"Text": {"key": "campaign.duel_menu"}}}}}
    return {"_comment": "The campaign's start scene, written by scripts/make_levels.py: new game (level 1), continue (the stored \"lastscene\") and the way back to the duel menu.",
            "objects": [
                {"name": "Main Camera", "tag": "MainCamera", "components": [
                    {"type": "Camera", "orthographicSize": 7, "backgroundColor": "#37474F"}]},
                {"name": "SceneManagement", "components": [{"type": "SceneManagement"}, {"type": "SceneLoader"}]},
                {"name": "ClickSound", "components": [{"type": "AudioSource", "clip": "click"}]},
                {"name": "StartCanvas", "layer": "UI", "components": [{"type": "Canvas"}], "children": [
                    {"name": "Title", "layer": "UI", "components": [
                        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                         "anchoredPosition": [0, -160], "sizeDelta": [1400, 200]},
                        {"type": "Text", "key": "campaign.title", "fontSize": 120, "alignment": "middleCenter", "color": "#FFFFFF"}]},
                    b("NewGameButton", "campaign.new_game", 40, "newgamebutton"),
                    b("ContinueButton", "campaign.continue", -130, "loadbutton"),
                    menu]}]}


def main():
    (SCENES / "StartScene.json").write_text(json.dumps(start_scene(), indent=1, ensure_ascii=False) + "\n")
    for level in range(1, 17):
        (SCENES / ("%d.json" % level)).write_text(json.dumps(level_scene(level), indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
