# The help pages of Vemori, in the markup of make_help.py: English, then French.
PAGES = {}

PAGES["vemori.rtf"] = """
# Welcome to Vemori
Vemori gathers six games played with the 144 tiles of a mahjong set. Choose a game on the welcome screen by clicking its picture or one of its level buttons, or pick it from the **New** menu. Everything else (tilesets, backgrounds, music, layouts, languages) is chosen from the menus and kept for your next visit.

## The six games
- **Solitaire**: remove matching pairs of free tiles until the board is empty. Also for two players at one computer.
- **Rivers**: join two matching tiles by a path with at most two turns.
- **Memory**: find the pairs among tiles lying face down.
- **Clicks**: remove groups of touching equal pieces with one click.
- **Slider**: slide pieces along free paths to form lines of five.
- **Hashira**: steer falling columns of three pieces and make lines of three or more.

## Playing with the mouse
Click a tile to select it, then click its partner. A tile that cannot be taken says so with a short sound. The right mouse button opens a menu with **Redraw**, **Back**, **Hint**, **Shuffle**, **Pause**, **Restart** and **Stop**.

## The toolbar and the status bar
The toolbar starts a new game, takes moves back, shows a hint, shuffles, pauses, opens this help and the Hall of Fame. The status bar shows the tiles left, the moves left, the time and the latest message. Click **Moves left** or **Time** to hide or show those counters.

## The Hall of Fame
Every Solitaire layout and every level of the other games keeps its ten best results. Finish a board quickly and your name enters the list; you can change the player name in the Hall of Fame window.

## Keys
- F1: this help. F2: Solitaire. F3: Rivers. F4: Memory. F5: Clicks. F6: Slider. F7: Hashira.
- F10: Hall of Fame. F11: About. F12: pause. Insert: full screen. Escape: leave the game.
- Ctrl+Z: back. Ctrl+H: hint. Ctrl+Q: shuffle. Ctrl+R: restart. Ctrl+S and Ctrl+L: save and load.
"""

PAGES["rules.rtf"] = """
# Game Rules
## Solitaire
The tiles are stacked in a layout. A tile is **free** when nothing lies on it and its left or its right side is open. Remove two free tiles of the same kind; flowers match any flower and seasons any season. The game is won when the board is empty. With **Vertical Variation** the top and bottom sides count instead of left and right.
**Two players** take turns at one board: each player's thinking time is counted, and the one who used less time wins.
## Rivers
All tiles lie flat. Two equal tiles can be removed when a line of at most three straight segments joins them through empty places; the line may run around the outside of the board. Easy Rivers has 84 tiles, Hard Rivers two layers of 72. Hints and shuffles cost time.
## Memory
The tiles lie face down. Turn two tiles: a pair leaves the board, two different tiles turn back and two seconds are added to your time. Easy Memory has 32 tiles, Hard Memory 60.
## Clicks
Click a piece that touches a piece of its kind to remove the whole group. The pieces above fall down and empty columns close up. Your score is the number of pieces left: zero is perfect. Every move can be taken back.
## Slider
Choose a piece, then an empty square: it slides there when a free path joins them. Five or more equal pieces in a row, a column or a diagonal disappear and score. A move that makes no line brings three new pieces, shown in advance. On Easy, a joker fits into any line. The game ends when the board is full.
## Hashira
Columns of three pieces fall into a well six wide and twelve deep. Left and Right move the column, Up turns its pieces round, Down drops it faster. Three or more equal pieces in a line, across, down or diagonally, disappear; chain reactions score more. Every 30 pieces the level and the speed go up. The game ends when a new column finds no room.
"""

PAGES["menu.rtf"] = """
# Menu Items
## New
Starts every game and level, loads and saves games (Ctrl+L, Ctrl+S), and closes Vemori.
## Play
**Back** takes the last move back, **Hint** shows a possible move, **Pause** stops the clock, **Shuffle** mixes the tiles that are left, **Stop** ends the game, **Restart** deals the same board again. **Player Name** opens the Hall of Fame window. **Vertical Variation** changes the Solitaire rule.
## View
The cool menu, mouse, toolbar, buttons and status line, full screen, favourite layouts only, the time and moves counters, the Hall of Fame panel, the status bar, the toolbar and the main font.
## Highlight
How a selected tile is marked: a red, green or blue frame, or a coloured tile. **Show Current Tile** shows the tile under the pointer in the Hall of Fame panel.
## Configuration
Winnable deals and shuffles, time tracking for the Hall of Fame, the automatic quick save, shadows, romanized tiles, how backgrounds and tilesets are stretched, the border colour of the tiles, pausing when the window loses the focus, the **Language** of every text, sound effects and music.
## Animations
Which moves are animated, and how fast the Hashira columns fall.
## Background, Tileset, Layout, Music
Pictures, tilesets, layouts and music pieces found in the folders beside the program. **View Tileset** shows every face of the current tileset.
## Help
This help, what is new, the troubleshooting questions, the Hall of Fame and the About box.
"""

PAGES["misc.rtf"] = """
# Miscellaneous
## Your own files
Put pictures in the **Backgrounds** folder, tilesets in **Tilesets**, music pieces (MIDI or MOD) in **Musics** and layouts in **Layouts**. They appear in their menus at the next start.
## Languages
Every text of Vemori comes from a file in the **Languages** folder. Copy English.txt, translate the values after the equals signs and save it under the name of your language: it appears in the Language menu.
## Saved games
Saved games go to the **Savegame** folder. With the automatic quick save, a Solitaire, Rivers or Slider game left open is there again at the next start.
## Layout editor
**Create Layout** opens an empty board; click to place tiles on the five layers. A layout needs a multiple of four tiles, at most 144, and at least two free tiles at the start.
"""

PAGES["whatsnew.rtf"] = """
# What's New
## Version 8.42
- Translations for French, German and Spanish, chosen from the Language menu; the first start asks for your language.
- A new help window with the rules of all six games and a sheet of the current tileset, which can be printed.
- The About box counts how often you played.
- Full screen shows the menu when the pointer reaches the top of the screen.
- Many small fixes: damaged files no longer stop the game.
"""

PAGES["whatsold.rtf"] = """
# What's Old
## Version 8.0
- Saved games and the automatic quick save.
- Hashira joined the games.
## Version 6.0
- Slider and Clicks, with their own Hall of Fame lists.
- Layouts with five layers.
## Version 3.0
- Rivers and Memory.
- The layout editor and the layout chooser with favourites.
## The first versions
- Solitaire for one and two players, tilesets and backgrounds from the folders, and the Hall of Fame.
"""

PAGES["trouble.rtf"] = """
# Troubleshooting FAQ
## There is no music.
Check that **Play music** is on in the Configuration menu and that the Musics folder holds MIDI or MOD pieces. MOD music needs **Enable MOD digital music player** and a restart.
## The tiles look blurred or too small.
Turn **Stretch Tileset** off to draw the tiles at their own size, or turn **Maintain Tileset's aspect ratio** on.
## The game pauses when I click another window.
That is **Pause game when losing focus** in the Configuration menu.
## A layout, tileset or background does not appear in its menu.
Only files in the right folder and of the right kind are listed: .lay layouts, .bmp or .jpg pictures. A damaged file is reported once and skipped.
## The texts are in the wrong language.
Choose your language in Configuration, Language. If a language file cannot be read, the texts stay in English.
## I cannot win a Solitaire game.
Turn on **Winnable Layouts** and **Winnable Shuffles**: every deal and shuffle then has at least one way to the end.
"""

# French pages.
PAGES["vemori_fr.rtf"] = """
# Bienvenue dans Vemori
Vemori réunit six jeux joués avec les 144 tuiles d'un jeu de mahjong. Choisissez un jeu sur l'écran d'accueil en cliquant sur son image ou sur un de ses niveaux, ou dans le menu **Nouveau**. Tout le reste (tuiles, fonds, musique, dispositions, langues) se choisit dans les menus et reste en place pour la prochaine fois.

## Les six jeux
- **Solitaire** : retirez les paires de tuiles libres jusqu'à vider le plateau. Aussi à deux joueurs sur un même ordinateur.
- **Rivières** : reliez deux tuiles identiques par un chemin d'au plus deux virages.
- **Mémoire** : retrouvez les paires parmi des tuiles retournées.
- **Clics** : retirez d'un clic les groupes de pièces identiques qui se touchent.
- **Glissades** : faites glisser les pièces pour former des lignes de cinq.
- **Hashira** : guidez les colonnes de trois pièces qui tombent et alignez-en trois ou plus.

## Jouer à la souris
Cliquez sur une tuile pour la choisir, puis sur sa jumelle. Une tuile qui ne peut pas être prise le dit par un petit son. Le bouton droit ouvre un menu avec **Redessiner**, **Annuler**, **Indice**, **Mélanger**, **Pause**, **Recommencer** et **Arrêter**.

## La barre d'outils et la barre d'état
La barre d'outils lance une partie, annule des coups, donne un indice, mélange, met en pause, ouvre cette aide et le Tableau d'honneur. La barre d'état montre les tuiles restantes, les coups possibles, le temps et le dernier message.

## Le Tableau d'honneur
Chaque disposition du Solitaire et chaque niveau des autres jeux garde ses dix meilleurs résultats. Finissez vite et votre nom entre dans la liste.

## Touches
- F1 : cette aide. F2 : Solitaire. F3 : Rivières. F4 : Mémoire. F5 : Clics. F6 : Glissades. F7 : Hashira.
- F10 : Tableau d'honneur. F11 : À propos. F12 : pause. Inser : plein écran. Échap : quitter.
- Ctrl+Z : annuler. Ctrl+H : indice. Ctrl+Q : mélanger. Ctrl+R : recommencer. Ctrl+S et Ctrl+L : enregistrer et charger.
"""

PAGES["rules_fr.rtf"] = """
# Règles du jeu
## Solitaire
Les tuiles sont empilées selon une disposition. Une tuile est **libre** quand rien n'est posé dessus et que son côté gauche ou droit est dégagé. Retirez deux tuiles libres identiques ; une fleur va avec n'importe quelle fleur et une saison avec n'importe quelle saison. La partie est gagnée quand le plateau est vide. Avec la **Variante verticale**, ce sont le haut et le bas qui comptent.
À **deux joueurs**, chacun joue à son tour sur le même plateau : le temps de réflexion de chacun est compté et le plus rapide gagne.
## Rivières
Toutes les tuiles sont à plat. Deux tuiles identiques partent quand une ligne d'au plus trois segments droits les relie par des cases vides ; la ligne peut passer autour du plateau. Rivières facile a 84 tuiles, difficile deux couches de 72. Indices et mélanges coûtent du temps.
## Mémoire
Les tuiles sont face cachée. Retournez-en deux : une paire quitte le plateau, deux tuiles différentes se retournent et deux secondes s'ajoutent à votre temps.
## Clics
Cliquez sur une pièce qui en touche une autre de même sorte pour retirer tout le groupe. Les pièces au-dessus tombent et les colonnes vides se referment. Votre score est le nombre de pièces restantes : zéro est parfait.
## Glissades
Choisissez une pièce puis une case vide : elle y glisse si un chemin libre les relie. Cinq pièces identiques ou plus en ligne, en colonne ou en diagonale disparaissent et rapportent des points. Un coup sans ligne amène trois nouvelles pièces, annoncées à l'avance. En facile, un joker complète n'importe quelle ligne.
## Hashira
Des colonnes de trois pièces tombent dans un puits de six de large et douze de haut. Gauche et Droite déplacent la colonne, Haut fait tourner ses pièces, Bas la fait tomber plus vite. Trois pièces identiques alignées ou plus disparaissent ; les réactions en chaîne rapportent davantage. Tous les 30 pièces, le niveau et la vitesse augmentent.
"""

PAGES["menu_fr.rtf"] = """
# Menus
## Nouveau
Lance chaque jeu et chaque niveau, charge et enregistre les parties, et quitte Vemori.
## Jeu
**Annuler le coup**, **Indice**, **Pause**, **Mélanger**, **Arrêter** et **Recommencer**. **Nom du joueur** ouvre le Tableau d'honneur. **Variante verticale** change la règle du Solitaire.
## Affichage
Menu, souris, barre d'outils, boutons et statut stylés, plein écran, dispositions favorites seulement, compteurs de temps et de coups, panneau du Tableau d'honneur, barre d'état, barre d'outils et police principale.
## Surbrillance
Comment une tuile choisie est marquée : cadre rouge, vert ou bleu, ou tuile colorée.
## Options
Donnes et mélanges gagnables, chronomètre du Tableau d'honneur, sauvegarde rapide, ombres, tuiles romanisées, étirement des fonds et des tuiles, couleur du bord des tuiles, pause quand la fenêtre perd le focus, **Langue** de tous les textes, sons et musique.
## Animations
Quels mouvements sont animés, et la vitesse de chute des colonnes de Hashira.
## Fond, Tuiles, Disposition, Musique
Les images, tuiles, dispositions et musiques trouvées dans les dossiers à côté du programme. **Voir les tuiles** montre toutes les faces du jeu de tuiles actuel.
## Aide
Cette aide, les nouveautés, le dépannage, le Tableau d'honneur et la boîte À propos.
"""

PAGES["misc_fr.rtf"] = """
# Divers
## Vos propres fichiers
Mettez vos images dans le dossier **Backgrounds**, vos tuiles dans **Tilesets**, vos musiques (MIDI ou MOD) dans **Musics** et vos dispositions dans **Layouts**. Elles apparaissent dans leurs menus au prochain démarrage.
## Langues
Chaque texte de Vemori vient d'un fichier du dossier **Languages**. Copiez English.txt, traduisez les valeurs après les signes égal et enregistrez-le sous le nom de votre langue : il apparaît dans le menu Langue.
## Parties enregistrées
Les parties vont dans le dossier **Savegame**. Avec la sauvegarde rapide automatique, une partie laissée en cours vous attend au prochain démarrage.
## Éditeur de dispositions
**Créer une disposition** ouvre un plateau vide ; cliquez pour poser des tuiles sur les cinq couches. Une disposition compte un multiple de quatre tuiles, au plus 144, et au moins deux tuiles libres au départ.
"""

PAGES["whatsnew_fr.rtf"] = """
# Quoi de neuf
## Version 8.42
- Traductions en français, allemand et espagnol, à choisir dans le menu Langue ; le premier démarrage demande votre langue.
- Une nouvelle fenêtre d'aide avec les règles des six jeux et une planche des tuiles actuelles, qui peut être imprimée.
- La boîte À propos compte vos parties.
- En plein écran, le menu apparaît quand le pointeur touche le haut de l'écran.
- Beaucoup de petites corrections : un fichier endommagé n'arrête plus le jeu.
"""

PAGES["whatsold_fr.rtf"] = """
# Quoi de vieux
## Version 8.0
- Parties enregistrées et sauvegarde rapide automatique.
- Arrivée de Hashira.
## Version 6.0
- Glissades et Clics, avec leurs propres Tableaux d'honneur.
- Dispositions à cinq couches.
## Version 3.0
- Rivières et Mémoire.
- L'éditeur de dispositions et le choix des dispositions avec favorites.
## Les premières versions
- Le Solitaire à un ou deux joueurs, les tuiles et les fonds des dossiers, et le Tableau d'honneur.
"""

PAGES["trouble_fr.rtf"] = """
# Dépannage
## Il n'y a pas de musique.
Vérifiez que **Jouer la musique** est coché dans le menu Options et que le dossier Musics contient des morceaux MIDI ou MOD. La musique MOD demande le **Lecteur de musique MOD** et un redémarrage.
## Les tuiles sont floues ou trop petites.
Décochez **Étirer les tuiles** pour les dessiner à leur taille, ou cochez **Garder les proportions des tuiles**.
## Le jeu se met en pause quand je clique ailleurs.
C'est l'option **Pause quand la fenêtre perd le focus** du menu Options.
## Une disposition, un jeu de tuiles ou un fond n'apparaît pas.
Seuls les fichiers du bon dossier et du bon type sont listés : dispositions .lay, images .bmp ou .jpg. Un fichier endommagé est signalé une fois puis ignoré.
## Les textes ne sont pas dans ma langue.
Choisissez votre langue dans Options, Langue. Si un fichier de langue est illisible, les textes restent en anglais.
## Je n'arrive pas à gagner au Solitaire.
Cochez **Donnes gagnables** et **Mélanges gagnables** : chaque donne et chaque mélange a alors au moins une solution.
"""
