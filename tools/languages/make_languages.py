#!/usr/bin/env python3
"""Writes the language files of data/Languages from texts.py: every message of the program
with its translation under [Messages], every caption and hint by its path under [Translations].

Usage: tools/languages/make_languages.py [output folder]   (default: data/Languages)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from texts import TABLE  # noqa: E402

LANGUAGES = [  # file name, column in TABLE, character set, help files named by the language
    ("English", 0, 1, {}),
    ("French", 1, 0, {name: name.replace(".rtf", "_fr.rtf") for name in
                      ["vemori.rtf", "misc.rtf", "whatsnew.rtf", "whatsold.rtf", "rules.rtf",
                       "menu.rtf", "trouble.rtf"]}),
    ("German", 2, 0, {}),
    ("Spanish", 3, 0, {}),
]

# Captions (and hints) of the windows by "Form.Component.Property", with their English text.
MAIN_CAPTIONS = [
    # the menus
    ("Game1", "&New"), ("Play1", "&Play"), ("View1", "&View"), ("Highlight", "Highlight"),
    ("Configuration1", "&Configuration"), ("Language1", "Language"), ("Animations1", "Animations"),
    ("Background1", "&Background"), ("Tileset1", "Tileset"), ("Layout1", "&Layout"),
    ("Music1", "&Music"), ("Help1", "&Help"),
    # "&New"
    ("NewGame", "New Game"), ("LoadGame", "Load Game"), ("SaveGame", "Save Game"),
    ("RandomSolitaireGame1", "Solitaire (Random)"), ("NewSpecificGame1", "Solitaire (Specific)"),
    ("TwoPlayers1", "Solitaire (2-Player)"), ("Exit1", "E&xit"),
    ("RiversEasy1", "Rivers (Easy)"), ("RiversHard1", "Rivers (Hard)"),
    ("MemoryEasy1", "Memory (Easy)"), ("MemoryHard1", "Memory (Hard)"),
    ("ClicksEasy1", "Clicks (Easy)"), ("ClicksNormal1", "Clicks (Normal)"),
    ("ClicksHard1", "Clicks (Hard)"),
    # "&Play"
    ("Back", "&Back"), ("Hint", "&Hint"), ("Pause", "&Pause"), ("Shuffle", "Shu&ffle"),
    ("Stop", "&Stop"), ("Restart", "&Restart"), ("PlayerName", "&Player Name"),
    ("Vertical", "Vertical Variation"), ("SafeHint", "Safe Hints Only"),
    ("RewindToWinnable", "Rewind to Last &Winnable Position"),
    # "&View"
    ("Invert", "&Invert selection"), ("CoolMenu", "Cool Menu"), ("CoolMouse", "Cool Mouse"),
    ("CoolToolbar", "Cool Toolbar"), ("FlatButtons", "Cool Buttons"), ("CoolStatus", "Cool Status"),
    ("FullScreen", "Full Screen"), ("ViewAllLayouts", "View All Layouts"),
    ("ShowFave", "View Favorites Only"), ("ShowTime", "&Show Time Left"),
    ("ShowMoves", "Show &Moves Left"), ("ShowWinnable", "Show Whether &Winnable"),
    ("ShowHallOfFame", "Show Hall of &Fame"),
    ("ShowStatus", "Show Status Bar"), ("ShowGirls", "Show Manga Girls"),
    ("ShowToolbar", "Show &Toolbar"), ("SetMainFont", "Set Main Font"),
    # "Highlight"
    ("Highlight1", "None"), ("RedRectangle", "Red Rectangle"), ("GreenRectangle", "Green Rectangle"),
    ("BlueRectangle", "Blue Rectangle"), ("Highlight3", "Colored Tile"),
    ("ShowTile", "Show Current Tile"), ("OnlyPossible", "Only Possible Moves"),
    # "&Configuration"
    ("Winnable", "Winnable Layouts (in at least one way)"),
    ("Shuffable", "Winnable Shuffles (in at least one way)"),
    ("EnableHall", "Enable time tracking for the Hall of fame"),
    ("AutoSave", "Enable automatic Quicksave"), ("Shadows", "Enable 3D shadows on Tiles"),
    ("ShowRomanized", "Show Romanized Tilesets"),
    ("Gradient", "Gradient effect on Solid backgrounds"),
    ("StretchBackground", "Stretch Background"), ("StretchTileset", "Stretch Tileset"),
    ("KeepRatio", "Maintain Tileset's aspect ratio"), ("ChangeBorders", "Set Tiles' Border color"),
    ("PauseFocus", "Pause game when losing focus"),
    ("StartDirectly", "Begin game directly at startup"),
    ("SetRes800", "Switch to High-Color at startup"),
    ("StartMusic", "Run music automatically at startup"),
    ("EnableMOD", "Enable MOD digital music player"), ("PlaySounds", "Play sound effects"),
    ("PlayMusic", "Play music"), ("RandomMusic", "Random Music"),
    # "Animations"
    ("AnimatePause", "Animate Pause and Start screens"),
    ("Animate", "Animate Board while building it"), ("AnimateTiles", "Animate Tiles in Solitaire"),
    ("AnimateTileRivers", "Animate Tile Rivers in Rivers"),
    ("AnimateClicks", "Animate Falling Tiles in Clicks"),
    ("AnimateCursor", "Animate Cool Cursor when clicking"),
    ("FallSlowly", "Hashira Columns Fall Slowly"), ("FallNormally", "Hashira Columns Fall Normally"),
    ("FallQuickly", "Hashira Columns Fall Quickly"),
    ("FallVeryQuickly", "Hashira Columns Fall Very Quickly"),
    # folders' menus and "&Help"
    ("LoadBackground", "Load from disk"), ("None1", "None (Solid)"),
    ("LoadTileset", "Load from disk"), ("ViewTileset1", "View Tileset"),
    ("Contents1", "&Contents"), ("WhatsNew1", "What's New"), ("Problems1", "Problems ?"),
    ("HallOfFame1", "&Hall of Fame"), ("About1", "&About..."),
    # the right-click menu
    ("PopupRedraw", "Redraw"), ("PopupBack", "Back"), ("PopupHint", "Hint"),
    ("PopupShuffle", "Shuffle"), ("PopupPause", "Pause"), ("PopupRestart", "Restart"),
    ("PopupStop", "Stop"),
    # the toolbar
    ("ExplorerButton1", "New"), ("ExplorerButton2", "Back"), ("ExplorerButton3", "Hint"),
    ("ShuffleButton", "Shuffle"), ("PauseButton", "Pause"), ("SetMusic", "Music"),
    ("LayoutButton", "Layout"), ("HelpButton", "Help"), ("AboutButton", "About"),
    ("HallFameButton", "Hall"), ("ExitButton", "Exit"),
    # the status bar
    ("TilesCaption", "Tiles"), ("MovesCaption", "Moves left"), ("TimeCaption", "Time"),
    ("StatusCaption", "Status"),
    # the welcome panel
    ("Label1", "Welcome to"), ("Label2", "Vemori !"), ("Description", "Game Description..."),
    ("SameGameButton", "Play Same Game Again"), ("BitBtn1", "Classic"), ("BitBtn2", "Two Players"),
    ("BitBtn3", "Easy Rivers (84 tiles)"), ("BitBtn4", "Hard Rivers (144 tiles)"),
    ("BitBtn5", "Easy Memory (32 tiles)"), ("BitBtn6", "Hard Memory (60 tiles)"),
    ("BitBtn7", "Easy"), ("BitBtn13", "Normal"), ("BitBtn10", "Hard"),
    ("Slider", "Easy"), ("SliderHard", "Hard"), ("Column", "Hashira"), ("StartLevel", "Start Level"),
    # the Hashira panel and the editor bar
    ("Label22", "Next"), ("Label23", "Score"), ("Label24", "Tiles removed"), ("Label25", "Level"),
    ("LabelLayout", "Layout Name"), ("Label30", "Free Tiles"), ("Label3", "Tiles"),
    ("Label4", "Needed"),
    # the Layout menu's first entries, the right-click menu's "Layout" and the editor menu
    ("SelectLayout1", "Select Layout"), ("CreateLayout1", "Create Layout"),
    ("Editlayout1", "Edit Layout"), ("PopupLayout", "Layout"),
    ("Exit2", "Exit"), ("Saveandexit1", "Save"), ("Saveas1", "Save as..."), ("Tryit1", "Try it"),
    ("Cancel2", "Exit"), ("MoveBoard1", "Move Board"), ("Movetoleft1", "Move to left <"),
    ("Movetoright1", "Move to right >"), ("Movetotop1", "Move to top /\\"),
    ("Movetobottom1", "Move to bottom \\/"),
    # Hashira: its "&New" entry, its options and the start-level menu
    ("Hashira1", "Hashira"), ("ShowNext", "Show Next Tiles"),
    ("AnimateHashira", "Animate Background in Hashira"),
    ("AnimateChain", "Animate Chain Reactions in Hashira"),
    # Slider: its "&New" entries and its options
    ("SliderEasy1", "Slider (Easy)"), ("SliderHard1", "Slider (Hard)"),
    ("HighlightSlider", "Highlight Slider"),
    ("AnimateSlider", "Animate Sliding Tiles in Slider"),
    ("AnimateNext", "Animate New Tiles in Slider"),
] + [(f"StartAtLevel{n}", f"Start at Level {n}") for n in range(1, 11)]
MAIN_HINTS = [
    ("ExplorerButton1", "New game"), ("ExplorerButton2", "Undo move"),
    ("ExplorerButton3", "Show possible moves"), ("ShuffleButton", "Shuffle tiles"),
    ("PauseButton", "Pause game"), ("SetMusic", "Pause music"), ("LayoutButton", "Choose new layout"),
    ("HelpButton", "Help :)"), ("AboutButton", "Who made this game ?"),
    ("HallFameButton", "Best of the best :)"), ("ExitButton", "Don't leave me !! :("),
    ("SpeedButton1", "Tile-Matching game - Match the pairs when they're free on their sides !"),
    ("SpeedButton2", "Rivers game - Connect the matching tiles !"),
    ("SpeedButton3", "Memory game - Play a Concentration game !"),
    ("SpeedButton4", "Clicks - Remove groups of tiles with a single click !"),
    ("SpeedButton5", "Slider - Form lines of tiles by sliding them !"),
    ("SpeedButton6", "Hashira - Remove columns of 3 or more tiles !"),
    ("Label30", "You must have at least 2 free tiles to save the layout"),
    ("Label3", "You can have up to 144 tiles, or a multiple of 4"),
    ("Label4", "Number of tiles you need to add before you can save the layout"),
]
HELP_CAPTIONS = [
    ("Help", "Help"), ("Misc", "Misc."), ("Whatsnew", "What's New"), ("TabSheet3", "What's Old"),
    ("TabSheet2", "Game Rules"), ("SeeTiles", "View Tileset"), ("MenuItems", "Menu Items"),
    ("TabSheet1", "Troubleshooting FAQ"), ("BitBtn1", "Print"), ("BitBtn2", "Return to Vemori"),
]
ABOUT_CAPTIONS = [
    ("ProductName", "Six tile games for one player or two"), ("Version", "Version 8.42"),
    ("Label1", "Programming: the Vemori team"),
    ("Label2", "Tilesets and pictures: the Vemori art team"),
    ("Label3", "Music and sound effects: the Vemori music team"),
    ("Label4", "Layouts: the Vemori layout workshop"),
    ("Label5", "Translations: the Vemori translators"),
    ("Label6", "Thanks to every player who sent ideas and layouts !"),
    ("Copyright", "Free to play, free to share."),
    ("OKButton", "OK"), ("BitBtn2", "View Statistics"),
]


def paths():
    out = [(f"Vemori.{name}.Caption", text) for name, text in MAIN_CAPTIONS]
    out += [(f"Vemori.{name}.Hint", text) for name, text in MAIN_HINTS]
    out += [(f"HelpForm.{name}.Caption", text) for name, text in HELP_CAPTIONS]
    out += [(f"AboutBox.{name}.Caption", text) for name, text in ABOUT_CAPTIONS]
    return out


def fold(text):
    return text.strip().lower()


def table():
    rows = {}
    for line in TABLE.strip("\n").split("\n"):
        if line.startswith("#"):  # a comment heading a block of rows
            continue
        cells = line.split("|")
        if len(cells) != 4:
            raise SystemExit(f"texts.py: a row needs four texts: {line!r}")
        # Keys are found without regard to case and surrounding blanks.
        if fold(cells[0]) in rows:
            raise SystemExit(f"texts.py: twice: {cells[0]!r}")
        rows[fold(cells[0])] = cells
    return rows


def value(text):
    # Blanks around a value are kept by quoting it; the reader removes one pair of quotes.
    if text.startswith('"') and text.endswith('"') and len(text) >= 2:
        return text
    return f'"{text}"' if text != text.strip() else text


def write(folder, name, column, charset, help_files, rows):
    lines = [f"; {name} texts of Vemori, made by tools/languages/make_languages.py.",
             "; [Messages]: the English text as the key, its translation as the value.",
             "; [Translations]: captions and hints by Form.Component.Property.",
             "[Messages]", f"LanguageCharset={charset}"]
    for cells in rows.values():
        lines.append(f"{cells[0].strip()}={value(cells[column])}")
    for english, translated in help_files.items():
        lines.append(f"{english}={translated}")
    lines += ["", "[Translations]"]
    for path, english in paths():
        if fold(english) not in rows:
            raise SystemExit(f"texts.py lacks the caption {english!r} of {path}")
        lines.append(f"{path}={value(rows[fold(english)][column])}")
    data = ("\r\n".join(lines) + "\r\n").encode("cp1252")
    with open(os.path.join(folder, name + ".txt"), "wb") as f:
        f.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "Languages")
    os.makedirs(folder, exist_ok=True)
    rows = table()
    for name, column, charset, help_files in LANGUAGES:
        write(folder, name, column, charset, help_files, rows)


if __name__ == "__main__":
    main()
