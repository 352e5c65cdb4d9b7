# Every English text of Vemori with its French, German and Spanish translations:
# English | French | German | Spanish. Used by make_languages.py.
TABLE = r"""
&New|&Nouveau|&Neu|&Nuevo
New Game|Nouvelle partie|Neues Spiel|Nueva partida
Load Game|Charger une partie|Spiel laden|Cargar partida
Save Game|Enregistrer la partie|Spiel speichern|Guardar partida
Solitaire (Random)|Solitaire (au hasard)|Solitär (zufällig)|Solitario (al azar)
Solitaire (Specific)|Solitaire (numéroté)|Solitär (nummeriert)|Solitario (numerado)
Solitaire (2-Player)|Solitaire (2 joueurs)|Solitär (2 Spieler)|Solitario (2 jugadores)
Rivers (Easy)|Rivières (facile)|Flüsse (leicht)|Ríos (fácil)
Rivers (Hard)|Rivières (difficile)|Flüsse (schwer)|Ríos (difícil)
Memory (Easy)|Mémoire (facile)|Memory (leicht)|Memoria (fácil)
Memory (Hard)|Mémoire (difficile)|Memory (schwer)|Memoria (difícil)
Clicks (Easy)|Clics (facile)|Klicks (leicht)|Clics (fácil)
Clicks (Normal)|Clics (normal)|Klicks (normal)|Clics (normal)
Clicks (Hard)|Clics (difficile)|Klicks (schwer)|Clics (difícil)
Slider (Easy)|Glissades (facile)|Schieber (leicht)|Deslizador (fácil)
Slider (Hard)|Glissades (difficile)|Schieber (schwer)|Deslizador (difícil)
Hashira|Hashira|Hashira|Hashira
Solitaire|Solitaire|Solitär|Solitario
Rivers|Rivières|Flüsse|Ríos
Memory|Mémoire|Memory|Memoria
Clicks|Clics|Klicks|Clics
Slider|Glissades|Schieber|Deslizador
E&xit|&Quitter|&Beenden|&Salir
&Play|&Jeu|&Spielen|&Jugar
&Back|&Annuler le coup|&Zurück|&Deshacer
&Hint|&Indice|&Tipp|&Pista
&Pause|&Pause|&Pause|&Pausa
Shu&ffle|&Mélanger|&Mischen|&Barajar
&Stop|&Arrêter|&Stopp|&Detener
&Restart|&Recommencer|Neu &starten|&Reiniciar
&Player Name|Nom du &joueur|&Spielername|Nombre del &jugador
Random Seed|Numéro de partie|Spielnummer|Número de partida
Vertical Variation|Variante verticale|Vertikale Variante|Variante vertical
&View|&Affichage|&Ansicht|&Ver
&Invert selection|&Inverser la sélection|Auswahl &umkehren|&Invertir selección
Cool Menu|Menu stylé|Schickes Menü|Menú elegante
Cool Mouse|Souris stylée|Schicke Maus|Ratón elegante
Cool Toolbar|Barre d'outils stylée|Schicke Werkzeugleiste|Barra de herramientas elegante
Cool Buttons|Boutons stylés|Schicke Schaltflächen|Botones elegantes
Cool Status|Statut stylé|Schicke Statuszeile|Estado elegante
Full Screen|Plein écran|Vollbild|Pantalla completa
View All Layouts|Voir toutes les dispositions|Alle Aufstellungen zeigen|Ver todas las disposiciones
View Favorites Only|Voir seulement les favorites|Nur Favoriten zeigen|Ver solo las favoritas
&Show Time Left|&Afficher le temps restant|Restzeit &zeigen|&Mostrar tiempo restante
Show &Moves Left|Afficher les &coups possibles|Mögliche &Züge zeigen|Mostrar &jugadas posibles
Show Next Tiles|Afficher les tuiles suivantes|Nächste Steine zeigen|Mostrar las fichas siguientes
Show Hall of &Fame|Afficher le &Tableau d'honneur|&Ruhmeshalle zeigen|Mostrar el &Salón de la fama
Show Status Bar|Afficher la barre d'état|Statusleiste zeigen|Mostrar la barra de estado
Show Manga Girls|Afficher les filles manga|Manga-Mädchen zeigen|Mostrar las chicas manga
Show &Toolbar|Afficher la barre d'&outils|&Werkzeugleiste zeigen|Mostrar la barra de &herramientas
Set Main Font|Police principale|Hauptschrift wählen|Fuente principal
Highlight|Surbrillance|Hervorhebung|Resaltado
None|Aucune|Keine|Ninguno
Red Rectangle|Rectangle rouge|Rotes Rechteck|Rectángulo rojo
Green Rectangle|Rectangle vert|Grünes Rechteck|Rectángulo verde
Blue Rectangle|Rectangle bleu|Blaues Rechteck|Rectángulo azul
Colored Tile|Tuile colorée|Farbiger Stein|Ficha coloreada
Highlight Slider|Surbrillance dans Glissades|Hervorhebung im Schieber|Resaltar en Deslizador
Show Current Tile|Afficher la tuile survolée|Aktuellen Stein zeigen|Mostrar la ficha actual
Only Possible Moves|Seulement les coups possibles|Nur mögliche Züge|Solo jugadas posibles
&Configuration|&Options|&Einstellungen|&Configuración
Winnable Layouts (in at least one way)|Donnes gagnables (d'au moins une façon)|Lösbare Aufstellungen (auf mindestens einem Weg)|Repartos ganables (de al menos una forma)
Winnable Shuffles (in at least one way)|Mélanges gagnables (d'au moins une façon)|Lösbares Mischen (auf mindestens einem Weg)|Barajados ganables (de al menos una forma)
Enable time tracking for the Hall of fame|Chronométrer pour le Tableau d'honneur|Zeit für die Ruhmeshalle messen|Cronometrar para el Salón de la fama
Enable jokers on Slider game|Jokers dans Glissades|Joker im Schieber|Comodines en Deslizador
Enable automatic Quicksave|Sauvegarde rapide automatique|Automatische Schnellspeicherung|Guardado rápido automático
Enable 3D shadows on Tiles|Ombres 3D sur les tuiles|3D-Schatten auf den Steinen|Sombras 3D en las fichas
Show Romanized Tilesets|Jeux de tuiles romanisés|Steine mit lateinischer Beschriftung|Fichas con letras latinas
Gradient effect on Solid backgrounds|Dégradé sur les fonds unis|Farbverlauf auf einfarbigem Hintergrund|Degradado en fondos lisos
Stretch Background|Étirer le fond|Hintergrund strecken|Estirar el fondo
Stretch Tileset|Étirer les tuiles|Steine strecken|Estirar las fichas
Maintain Tileset's aspect ratio|Garder les proportions des tuiles|Seitenverhältnis der Steine beibehalten|Mantener la proporción de las fichas
Set Tiles' Border color|Couleur du bord des tuiles|Randfarbe der Steine|Color del borde de las fichas
Pause game when losing focus|Pause quand la fenêtre perd le focus|Pause, wenn das Fenster den Fokus verliert|Pausa al perder el foco
Begin game directly at startup|Commencer une partie au démarrage|Beim Start sofort spielen|Empezar a jugar al iniciar
Switch to High-Color at startup|Passer en haute couleur au démarrage|Beim Start auf High-Color umschalten|Cambiar a color de alta densidad al iniciar
Language|Langue|Sprache|Idioma
Run music automatically at startup|Lancer la musique au démarrage|Musik beim Start abspielen|Música al iniciar
Enable MOD digital music player|Lecteur de musique MOD|MOD-Musikspieler|Reproductor de música MOD
Play sound effects|Jouer les effets sonores|Soundeffekte abspielen|Efectos de sonido
Play music|Jouer la musique|Musik abspielen|Reproducir música
Animations|Animations|Animationen|Animaciones
Animate Pause and Start screens|Animer les écrans de pause et d'accueil|Pausen- und Startbildschirm animieren|Animar las pantallas de pausa e inicio
Animate Board while building it|Animer la construction du plateau|Aufbau des Spielfelds animieren|Animar la construcción del tablero
Animate Tiles in Solitaire|Animer les tuiles du Solitaire|Steine im Solitär animieren|Animar las fichas del Solitario
Animate Tile Rivers in Rivers|Animer les rivières dans Rivières|Flussläufe in Flüsse animieren|Animar los ríos en Ríos
Animate Falling Tiles in Clicks|Animer la chute des tuiles dans Clics|Fallende Steine in Klicks animieren|Animar la caída de fichas en Clics
Animate Sliding Tiles in Slider|Animer les glissements dans Glissades|Schieben im Schieber animieren|Animar el deslizamiento en Deslizador
Animate New Tiles in Slider|Animer les nouvelles tuiles dans Glissades|Neue Steine im Schieber animieren|Animar las fichas nuevas en Deslizador
Animate Background in Hashira|Animer le fond dans Hashira|Hintergrund in Hashira animieren|Animar el fondo en Hashira
Animate Chain Reactions in Hashira|Animer les réactions en chaîne dans Hashira|Kettenreaktionen in Hashira animieren|Animar las reacciones en cadena en Hashira
Animate Cool Cursor when clicking|Animer le curseur stylé au clic|Schicken Mauszeiger beim Klicken animieren|Animar el cursor elegante al hacer clic
Hashira Columns Fall Slowly|Colonnes de Hashira lentes|Hashira-Säulen fallen langsam|Columnas de Hashira lentas
Hashira Columns Fall Normally|Colonnes de Hashira normales|Hashira-Säulen fallen normal|Columnas de Hashira normales
Hashira Columns Fall Quickly|Colonnes de Hashira rapides|Hashira-Säulen fallen schnell|Columnas de Hashira rápidas
Hashira Columns Fall Very Quickly|Colonnes de Hashira très rapides|Hashira-Säulen fallen sehr schnell|Columnas de Hashira muy rápidas
&Background|&Fond|&Hintergrund|&Fondo
Load from disk|Charger depuis le disque|Von der Festplatte laden|Cargar desde el disco
None (Solid)|Aucun (uni)|Keiner (einfarbig)|Ninguno (liso)
Tileset|Tuiles|Steine|Fichas
View Tileset|Voir les tuiles|Steine ansehen|Ver las fichas
&Layout|&Disposition|&Aufstellung|&Disposición
Select Layout|Choisir une disposition|Aufstellung wählen|Elegir disposición
Create Layout|Créer une disposition|Aufstellung erstellen|Crear disposición
Edit Layout|Modifier la disposition|Aufstellung bearbeiten|Editar disposición
&Music|&Musique|&Musik|&Música
Random Music|Musique au hasard|Zufällige Musik|Música al azar
&Help|&Aide|&Hilfe|&Ayuda
&Contents|&Sommaire|&Inhalt|&Contenido
What's New|Quoi de neuf|Was ist neu|Novedades
Problems ?|Des problèmes ?|Probleme ?|¿Problemas?
&Hall of Fame|&Tableau d'honneur|&Ruhmeshalle|&Salón de la fama
&About...|À &propos...|&Über...|&Acerca de...
Move Board|Déplacer le plateau|Spielfeld verschieben|Mover el tablero
Move to left <|Vers la gauche <|Nach links <|Hacia la izquierda <
Move to right >|Vers la droite >|Nach rechts >|Hacia la derecha >
Move to top /\|Vers le haut /\|Nach oben /\|Hacia arriba /\
Move to bottom \/|Vers le bas \/|Nach unten \/|Hacia abajo \/
Save|Enregistrer|Speichern|Guardar
Save as...|Enregistrer sous...|Speichern unter...|Guardar como...
Try it|Essayer|Ausprobieren|Probar
Exit|Quitter|Beenden|Salir
Redraw|Redessiner|Neu zeichnen|Redibujar
Back|Annuler|Zurück|Deshacer
Hint|Indice|Tipp|Pista
Shuffle|Mélanger|Mischen|Barajar
Pause|Pause|Pause|Pausa
Layout|Disposition|Aufstellung|Disposición
Restart|Recommencer|Neustart|Reiniciar
Stop|Arrêter|Stopp|Detener
New|Nouveau|Neu|Nuevo
Music|Musique|Musik|Música
Help|Aide|Hilfe|Ayuda
About|À propos|Über|Acerca de
Hall|Honneur|Ruhm|Salón
Undo move|Annuler le dernier coup|Zug zurücknehmen|Deshacer la jugada
Show possible moves|Montrer les coups possibles|Mögliche Züge zeigen|Mostrar jugadas posibles
Shuffle tiles|Mélanger les tuiles|Steine mischen|Barajar las fichas
Pause game|Mettre en pause|Spiel anhalten|Pausar la partida
Pause music|Mettre la musique en pause|Musik anhalten|Pausar la música
Choose new layout|Choisir une autre disposition|Andere Aufstellung wählen|Elegir otra disposición
Help :)|Aide :)|Hilfe :)|Ayuda :)
Who made this game ?|Qui a fait ce jeu ?|Wer hat dieses Spiel gemacht ?|¿Quién hizo este juego?
Best of the best :)|Les meilleurs des meilleurs :)|Die Besten der Besten :)|Los mejores de los mejores :)
Don't leave me !! :(|Ne me quitte pas !! :(|Verlass mich nicht !! :(|¡¡No me dejes!! :(
Tiles|Tuiles|Steine|Fichas
Moves left|Coups possibles|Mögliche Züge|Jugadas posibles
Time|Temps|Zeit|Tiempo
Status|Statut|Status|Estado
Welcome to|Bienvenue dans|Willkommen bei|Bienvenido a
Vemori !|Vemori !|Vemori !|¡Vemori!
Game Description...|Description du jeu...|Spielbeschreibung...|Descripción del juego...
Play Same Game Again|Rejouer au même jeu|Dasselbe Spiel noch einmal|Jugar otra vez al mismo juego
Classic|Classique|Klassisch|Clásico
Two Players|Deux joueurs|Zwei Spieler|Dos jugadores
Easy Rivers (84 tiles)|Rivières faciles (84 tuiles)|Leichte Flüsse (84 Steine)|Ríos fáciles (84 fichas)
Hard Rivers (144 tiles)|Rivières difficiles (144 tuiles)|Schwere Flüsse (144 Steine)|Ríos difíciles (144 fichas)
Easy Memory (32 tiles)|Mémoire facile (32 tuiles)|Leichtes Memory (32 Steine)|Memoria fácil (32 fichas)
Hard Memory (60 tiles)|Mémoire difficile (60 tuiles)|Schweres Memory (60 Steine)|Memoria difícil (60 fichas)
Easy|Facile|Leicht|Fácil
Normal|Normal|Normal|Normal
Hard|Difficile|Schwer|Difícil
Start Level|Niveau de départ|Startstufe|Nivel inicial
Tile-Matching game - Match the pairs when they're free on their sides !|Jeu de paires - Retirez les paires quand elles sont libres sur un côté !|Paarspiel - Nimm Paare, die an einer Seite frei sind !|Juego de parejas - ¡Quita las parejas libres por un lado!
Rivers game - Connect the matching tiles !|Rivières - Reliez les tuiles identiques !|Flüsse - Verbinde die gleichen Steine !|Ríos - ¡Une las fichas iguales!
Memory game - Play a Concentration game !|Mémoire - Une partie de concentration !|Memory - Ein Spiel für dein Gedächtnis !|Memoria - ¡Un juego de concentración!
Clicks - Remove groups of tiles with a single click !|Clics - Retirez des groupes de tuiles d'un seul clic !|Klicks - Entferne Gruppen von Steinen mit einem Klick !|Clics - ¡Quita grupos de fichas con un solo clic!
Slider - Form lines of tiles by sliding them !|Glissades - Formez des lignes en faisant glisser les tuiles !|Schieber - Bilde Reihen, indem du Steine schiebst !|Deslizador - ¡Forma líneas deslizando las fichas!
Hashira - Remove columns of 3 or more tiles !|Hashira - Alignez 3 tuiles ou plus pour les retirer !|Hashira - Entferne Reihen aus 3 oder mehr Steinen !|Hashira - ¡Quita filas de 3 fichas o más!
Next|Suivante|Nächste|Siguiente
Score|Score|Punkte|Puntos
Tiles removed|Tuiles retirées|Entfernte Steine|Fichas quitadas
Level|Niveau|Stufe|Nivel
Start at Level 1|Commencer au niveau 1|Auf Stufe 1 beginnen|Empezar en el nivel 1
Start at Level 2|Commencer au niveau 2|Auf Stufe 2 beginnen|Empezar en el nivel 2
Start at Level 3|Commencer au niveau 3|Auf Stufe 3 beginnen|Empezar en el nivel 3
Start at Level 4|Commencer au niveau 4|Auf Stufe 4 beginnen|Empezar en el nivel 4
Start at Level 5|Commencer au niveau 5|Auf Stufe 5 beginnen|Empezar en el nivel 5
Start at Level 6|Commencer au niveau 6|Auf Stufe 6 beginnen|Empezar en el nivel 6
Start at Level 7|Commencer au niveau 7|Auf Stufe 7 beginnen|Empezar en el nivel 7
Start at Level 8|Commencer au niveau 8|Auf Stufe 8 beginnen|Empezar en el nivel 8
Start at Level 9|Commencer au niveau 9|Auf Stufe 9 beginnen|Empezar en el nivel 9
Start at Level 10|Commencer au niveau 10|Auf Stufe 10 beginnen|Empezar en el nivel 10
Layout Name|Nom de la disposition|Name der Aufstellung|Nombre de la disposición
Free Tiles|Tuiles libres|Freie Steine|Fichas libres
Needed|Manquantes|Fehlend|Faltan
You can have up to 144 tiles, or a multiple of 4|Jusqu'à 144 tuiles, par multiples de 4|Bis zu 144 Steine, ein Vielfaches von 4|Hasta 144 fichas, en múltiplos de 4
You must have at least 2 free tiles to save the layout|Il faut au moins 2 tuiles libres pour enregistrer la disposition|Zum Speichern braucht die Aufstellung mindestens 2 freie Steine|Se necesitan al menos 2 fichas libres para guardar la disposición
Number of tiles you need to add before you can save the layout|Nombre de tuiles à ajouter avant de pouvoir enregistrer|Anzahl Steine, die vor dem Speichern noch fehlen|Número de fichas que faltan para poder guardar
Initializating...|Initialisation...|Initialisierung...|Iniciando...
Initializing...|Initialisation...|Initialisierung...|Iniciando...
Loading preferences...|Lecture des préférences...|Einstellungen werden gelesen...|Leyendo las preferencias...
Loading graphics...|Chargement des images...|Bilder werden geladen...|Cargando las imágenes...
Loading files...|Chargement des fichiers...|Dateien werden geladen...|Cargando los archivos...
Translating...|Traduction...|Übersetzung...|Traduciendo...
External Layout|Disposition externe|Externe Aufstellung|Disposición externa
Please Note !|Attention !|Bitte beachten !|¡Atención!
You are running the game in 256-color mode (or even worse). It is strongly recommended to switch to 16-bit or 24-bit color depth modes. Otherwise, you should should select No Background and a tileset with few colors. Thanks for listening !|Votre écran n'affiche que 256 couleurs (ou pire). Passez de préférence en 16 ou 24 bits de couleurs. Sinon, choisissez un fond uni et un jeu de tuiles peu coloré. Merci de votre attention !|Ihr Bildschirm zeigt nur 256 Farben (oder weniger). Schalten Sie nach Möglichkeit auf 16 oder 24 Bit Farbtiefe um. Sonst wählen Sie einen einfarbigen Hintergrund und Steine mit wenigen Farben. Danke fürs Zuhören !|Su pantalla muestra solo 256 colores (o menos). Le recomendamos cambiar a 16 o 24 bits de color. Si no, elija un fondo liso y unas fichas con pocos colores. ¡Gracias por su atención!
New game started.|Nouvelle partie commencée.|Neues Spiel begonnen.|Nueva partida empezada.
Two-Player Solitaire started.|Solitaire à deux joueurs commencé.|Solitär für zwei Spieler begonnen.|Solitario para dos jugadores empezado.
Specific Board started. Random Seed #|Partie numérotée commencée. Numéro|Nummeriertes Spiel begonnen. Nummer|Partida numerada empezada. Número
SORRY, NO MORE MOVES !!|DÉSOLÉ, PLUS AUCUN COUP !!|LEIDER KEINE ZÜGE MEHR !!|¡¡LO SIENTO, NO QUEDAN JUGADAS!!
Game restarted.|Partie recommencée.|Spiel neu gestartet.|Partida reiniciada.
If you want to change the game mode, you'll have to restart your game. Do you wish to continue ?|Pour changer de variante, il faut recommencer la partie. Voulez-vous continuer ?|Um die Variante zu wechseln, muss das Spiel neu beginnen. Möchten Sie fortfahren ?|Para cambiar de variante hay que reiniciar la partida. ¿Desea continuar?
Please confirm|Veuillez confirmer|Bitte bestätigen|Confirme, por favor
And the winner is... PLAYER 1 !|Et le gagnant est... JOUEUR 1 !|Und der Sieger ist... SPIELER 1 !|Y el ganador es... ¡JUGADOR 1!
And the winner is... PLAYER 2 !|Et le gagnant est... JOUEUR 2 !|Und der Sieger ist... SPIELER 2 !|Y el ganador es... ¡JUGADOR 2!
Same score for both players !|Égalité entre les deux joueurs !|Gleichstand für beide Spieler !|¡Empate entre los dos jugadores!
PLAYER 1|JOUEUR 1|SPIELER 1|JUGADOR 1
PLAYER 2|JOUEUR 2|SPIELER 2|JUGADOR 2
New Specific (Seed) Game|Nouvelle partie numérotée|Neues nummeriertes Spiel|Nueva partida numerada
Choose a specific game number (from 1 to 999,999,999)|Choisissez un numéro de partie (de 1 à 999 999 999)|Wählen Sie eine Spielnummer (von 1 bis 999.999.999)|Elija un número de partida (de 1 a 999.999.999)
New random game seed|Nouveau numéro au hasard|Neue Zufallsnummer|Nuevo número al azar
New seed (limit to 0-9999)|Nouveau numéro (de 0 à 9999)|Neue Nummer (0 bis 9999)|Nuevo número (de 0 a 9999)
Tiles shuffled.|Tuiles mélangées.|Steine gemischt.|Fichas barajadas.
Tiles shuffled. 40 seconds penalty.|Tuiles mélangées. 40 secondes de pénalité.|Steine gemischt. 40 Sekunden Strafe.|Fichas barajadas. 40 segundos de penalización.
Tiles shuffled. 1 new move found.|Tuiles mélangées. 1 nouveau coup trouvé.|Steine gemischt. 1 neuer Zug gefunden.|Fichas barajadas. 1 jugada nueva encontrada.
new moves found.|nouveaux coups trouvés.|neue Züge gefunden.|jugadas nuevas encontradas.
No moves found. Try to press Back a few times.|Aucun coup trouvé. Essayez d'annuler quelques coups.|Keine Züge gefunden. Nehmen Sie einige Züge zurück.|No hay jugadas. Pruebe a deshacer unas cuantas.
You are trying to play a layout intended for use with|Vous essayez de jouer une disposition prévue pour|Sie versuchen eine Aufstellung zu spielen, die gedacht ist für|Intenta jugar una disposición pensada para
Please upgrade to the latest version of Vemori to play it.|Installez la dernière version de Vemori pour la jouer.|Installieren Sie die neueste Version von Vemori, um sie zu spielen.|Instale la última versión de Vemori para jugarla.
selected.|choisie.|gewählt.|elegida.
The layout file|Le fichier de disposition|Die Aufstellungsdatei|El archivo de disposición
is damaged.|est endommagé.|ist beschädigt.|está dañado.
cannot be played.|ne peut pas être jouée.|kann nicht gespielt werden.|no se puede jugar.
There is no layout to play. Please choose another layout.|Il n'y a aucune disposition à jouer. Choisissez-en une autre.|Es gibt keine spielbare Aufstellung. Bitte wählen Sie eine andere.|No hay ninguna disposición que jugar. Elija otra.
Please choose a name for your layout file|Choisissez un nom pour votre fichier de disposition|Wählen Sie einen Namen für Ihre Aufstellungsdatei|Elija un nombre para su archivo de disposición
LAY Layout files|Fichiers de disposition LAY|LAY-Aufstellungsdateien|Archivos de disposición LAY
This file already exists. Do you want to erase|Ce fichier existe déjà. Voulez-vous remplacer|Diese Datei gibt es schon. Möchten Sie ersetzen:|Este archivo ya existe. ¿Desea reemplazar
 ?|" ?"|" ?"|"?"
Layout saved as |"Disposition enregistrée sous "|"Aufstellung gespeichert als "|"Disposición guardada como "
. Click on |". Cliquez sur "|". Klicken Sie auf "|". Haga clic en "
 to call the layout editor and save it under a definitive name.|" pour ouvrir l'éditeur et l'enregistrer sous un nom définitif."|", um den Editor zu öffnen und sie unter einem endgültigen Namen zu speichern."|" para abrir el editor y guardarla con un nombre definitivo."
Temporary|Temporaire|Vorläufig|Temporal
Cancelled|Annulée|Abgebrochen|Cancelada
You haven't finished building the layout yet ! The |"La disposition n'est pas terminée ! Le compteur "|"Die Aufstellung ist noch nicht fertig ! Die Anzeige "|"¡La disposición aún no está terminada! El indicador "
 indicator must be a multiple of 4...|" doit être un multiple de 4..."|" muss ein Vielfaches von 4 sein..."|" debe ser un múltiplo de 4..."
This layout is not playable ! Please make more free moves...|Cette disposition n'est pas jouable ! Prévoyez plus de coups libres...|Diese Aufstellung ist nicht spielbar ! Sorgen Sie für mehr freie Züge...|¡Esta disposición no se puede jugar! Deje más jugadas libres...
New Layout|Nouvelle disposition|Neue Aufstellung|Nueva disposición
Choose a new layout...|Choisissez une nouvelle disposition...|Wählen Sie eine neue Aufstellung...|Elija una nueva disposición...
Choose a Layout|Choisir une disposition|Aufstellung wählen|Elegir una disposición
Nb. of Tiles :|Nombre de tuiles :|Anzahl Steine :|Número de fichas:
Free Tiles :|Tuiles libres :|Freie Steine :|Fichas libres:
Full Name :|Nom complet :|Voller Name :|Nombre completo:
Preview with current background|Aperçu sur le fond actuel|Vorschau mit aktuellem Hintergrund|Vista previa con el fondo actual
Play this layout|Jouer cette disposition|Diese Aufstellung spielen|Jugar esta disposición
Cancel|Annuler|Abbrechen|Cancelar
Edit|Modifier|Bearbeiten|Editar
Expand >>|Agrandir >>|Erweitern >>|Ampliar >>
<< Reduce|<< Réduire|<< Verkleinern|<< Reducir
<< Favorite Layouts|<< Dispositions favorites|<< Lieblingsaufstellungen|<< Disposiciones favoritas
This is the list of layouts which appear in the Layouts menu. You can add layouts by dragging them from the top listbox and dropping them on the bottom listbox. Delete the layouts by doing the other way around...|Voici les dispositions du menu Disposition. Ajoutez-en en les faisant glisser de la liste du haut vers celle du bas. Retirez-les en faisant l'inverse...|Dies sind die Aufstellungen im Menü Aufstellung. Ziehen Sie Aufstellungen aus der oberen Liste in die untere, um sie hinzuzufügen, und umgekehrt, um sie zu entfernen...|Estas son las disposiciones del menú Disposición. Añada más arrastrándolas de la lista de arriba a la de abajo. Quítelas haciendo lo contrario...
PLEASE WAIT -- LOADING LAYOUTS|PATIENCE -- CHARGEMENT DES DISPOSITIONS|BITTE WARTEN -- AUFSTELLUNGEN WERDEN GELADEN|ESPERE -- CARGANDO LAS DISPOSICIONES
Please choose a name for your saved game|Choisissez un nom pour votre partie enregistrée|Wählen Sie einen Namen für Ihr gespeichertes Spiel|Elija un nombre para su partida guardada
Vemori game files|Parties Vemori|Vemori-Spieldateien|Partidas de Vemori
Please select the game to load|Choisissez la partie à charger|Wählen Sie das zu ladende Spiel|Elija la partida que cargar
This saved game is optimised for|Cette partie enregistrée est prévue pour|Dieses gespeicherte Spiel ist gedacht für|Esta partida guardada está pensada para
The saved game|La partie enregistrée|Das gespeicherte Spiel|La partida guardada
Can't load saved game. The specified layout (|Impossible de charger la partie. La disposition (|Das Spiel kann nicht geladen werden. Die Aufstellung (|No se puede cargar la partida. La disposición (
) isn't in your Layouts directory.|) n'est pas dans votre dossier Layouts.|) ist nicht im Ordner Layouts.|) no está en su carpeta Layouts.
Mahjongg Rivers started.|Partie de Rivières commencée.|Flüsse-Spiel begonnen.|Partida de Ríos empezada.
Mahjongg Memory started.|Partie de Mémoire commencée.|Memory-Spiel begonnen.|Partida de Memoria empezada.
Mahjongg Clicks started.|Partie de Clics commencée.|Klicks-Spiel begonnen.|Partida de Clics empezada.
Mahjongg Slider started.|Partie de Glissades commencée.|Schieber-Spiel begonnen.|Partida de Deslizador empezada.
Mahjongg Hashira started.|Partie de Hashira commencée.|Hashira-Spiel begonnen.|Partida de Hashira empezada.
No more moves. Do you want to give up ? (If you reply Yes and made a good score, you'll enter the hall of fame. If you reply No, the game will go back one move)|Plus aucun coup. Voulez-vous abandonner ? (Si vous répondez Oui avec un bon score, vous entrerez au Tableau d'honneur. Si vous répondez Non, la partie reviendra un coup en arrière)|Keine Züge mehr. Möchten Sie aufgeben ? (Mit Ja und einem guten Ergebnis kommen Sie in die Ruhmeshalle. Mit Nein geht das Spiel einen Zug zurück)|No quedan jugadas. ¿Desea abandonar? (Si responde Sí con una buena puntuación, entrará en el Salón de la fama. Si responde No, la partida retrocederá una jugada)
GAME OVER -- Final Score :|PARTIE TERMINÉE -- Score final :|SPIEL VORBEI -- Endstand :|FIN DE LA PARTIDA -- Puntuación final:
Game Over !|Partie terminée !|Spiel vorbei !|¡Fin de la partida!
Your final time is|Votre temps final est|Ihre Endzeit ist|Su tiempo final es
Your final score is|Votre score final est|Ihr Endstand ist|Su puntuación final es
You reached the top ! Great !|Vous êtes au sommet ! Bravo !|Ganz oben angekommen ! Toll !|¡Ha llegado a la cima! ¡Genial!
Board finished !|Plateau terminé !|Spielfeld geschafft !|¡Tablero terminado!
Congratulations !|Félicitations !|Herzlichen Glückwunsch !|¡Enhorabuena!
You finished the board...|Vous avez vidé le plateau...|Sie haben das Spielfeld geleert...|Ha vaciado el tablero...
And you enter the Hall of Fame !|Et vous entrez au Tableau d'honneur !|Und Sie kommen in die Ruhmeshalle !|¡Y entra en el Salón de la fama!
Thank you !|Merci !|Danke !|¡Gracias!
Please choose a Tileset bitmap file|Choisissez une image de tuiles|Wählen Sie ein Bild mit Steinen|Elija una imagen de fichas
Tileset files|Images de tuiles|Steinbilder|Imágenes de fichas
Please choose a Background bitmap file|Choisissez une image de fond|Wählen Sie ein Hintergrundbild|Elija una imagen de fondo
Background files|Images de fond|Hintergrundbilder|Imágenes de fondo
Continue|Continuer|Weiter|Continuar
Play|Jouer|Spielen|Jugar
Hall of Fame|Tableau d'honneur|Ruhmeshalle|Salón de la fama
HALL OF|TABLEAU|RUHMES-|SALÓN DE
FAME|D'HONNEUR|HALLE|LA FAMA
Rank|Rang|Platz|Puesto
Player Name|Nom du joueur|Spielername|Nombre del jugador
Date|Date|Datum|Fecha
Malus|Pénalité|Strafe|Penalización
Launch|Lancer|Starten|Jugar
Reset Scores|Effacer les scores|Ergebnisse löschen|Borrar las puntuaciones
OK|OK|OK|Aceptar
Choose a layout from the combo box below. You will get the 10 best scores for this layout. Press "Reset Scores" to delete the High Scores for this specific layout. When you win a game, you can still change the Player Name in real time.|Choisissez une disposition dans la liste ci-dessous pour voir ses 10 meilleurs scores. « Effacer les scores » supprime les scores de cette disposition. Après une victoire, vous pouvez encore changer le nom du joueur en direct.|Wählen Sie unten eine Aufstellung, um ihre 10 besten Ergebnisse zu sehen. „Ergebnisse löschen“ entfernt die Ergebnisse dieser Aufstellung. Nach einem Sieg können Sie den Spielernamen noch ändern.|Elija una disposición en la lista de abajo para ver sus 10 mejores puntuaciones. «Borrar las puntuaciones» elimina las de esa disposición. Tras una victoria, aún puede cambiar el nombre del jugador.
Do you really want to remove the Hall of Fame entries for this layout ?|Voulez-vous vraiment effacer le Tableau d'honneur de cette disposition ?|Möchten Sie die Ruhmeshalle dieser Aufstellung wirklich löschen ?|¿Desea de verdad borrar el Salón de la fama de esta disposición?
MOD music disabled. You need to restart before changes are applied.|Musique MOD désactivée. Relancez le jeu pour appliquer le changement.|MOD-Musik ausgeschaltet. Starten Sie das Spiel neu, damit es wirkt.|Música MOD desactivada. Reinicie el juego para aplicar el cambio.
MOD music enabled. You need to restart before changes are applied.|Musique MOD activée. Relancez le jeu pour appliquer le changement.|MOD-Musik eingeschaltet. Starten Sie das Spiel neu, damit es wirkt.|Música MOD activada. Reinicie el juego para aplicar el cambio.
Vemori Help|Aide de Vemori|Vemori-Hilfe|Ayuda de Vemori
Misc.|Divers|Verschiedenes|Varios
What's Old|Quoi de vieux|Was war früher|Lo antiguo
Game Rules|Règles du jeu|Spielregeln|Reglas del juego
Menu Items|Menus|Menüpunkte|Menús
Troubleshooting FAQ|Dépannage|Fehlerbehebung|Solución de problemas
Print|Imprimer|Drucken|Imprimir
Return to Vemori|Retour à Vemori|Zurück zu Vemori|Volver a Vemori
Craks (4 times each)|Caractères (4 fois chacun)|Zeichen (je 4 Mal)|Caracteres (4 veces cada uno)
Bamboos (4 times each)|Bambous (4 fois chacun)|Bambus (je 4 Mal)|Bambúes (4 veces cada uno)
Dots (4 times each)|Ronds (4 fois chacun)|Kreise (je 4 Mal)|Círculos (4 veces cada uno)
Flowers (once each)|Fleurs (une fois chacune)|Blumen (je einmal)|Flores (una vez cada una)
Seasons (once each)|Saisons (une fois chacune)|Jahreszeiten (je einmal)|Estaciones (una vez cada una)
Winds (4 times each)|Vents (4 fois chacun)|Winde (je 4 Mal)|Vientos (4 veces cada uno)
Dragons (4 times each)|Dragons (4 fois chacun)|Drachen (je 4 Mal)|Dragones (4 veces cada uno)
View Statistics|Statistiques|Statistik|Estadísticas
You launched Vemori for the first time ! ;-)|Vous lancez Vemori pour la première fois ! ;-)|Sie starten Vemori zum ersten Mal ! ;-)|¡Abre Vemori por primera vez! ;-)
You launched Vemori twice ! ;-)|Vous avez lancé Vemori deux fois ! ;-)|Sie haben Vemori zweimal gestartet ! ;-)|¡Ha abierto Vemori dos veces! ;-)
You launched Vemori|Vous avez lancé Vemori|Sie haben Vemori|Ha abierto Vemori
times ! ;-)|fois ! ;-)|Mal gestartet ! ;-)|veces! ;-)
Six tile games for one player or two|Six jeux de tuiles pour un ou deux joueurs|Sechs Steinspiele für einen oder zwei Spieler|Seis juegos de fichas para uno o dos jugadores
Version 8.42|Version 8.42|Version 8.42|Versión 8.42
Programming: the Vemori team|Programmation : l'équipe Vemori|Programmierung: das Vemori-Team|Programación: el equipo de Vemori
Tilesets and pictures: the Vemori art team|Tuiles et images : l'atelier graphique Vemori|Steine und Bilder: das Vemori-Grafikteam|Fichas e imágenes: el equipo gráfico de Vemori
Music and sound effects: the Vemori music team|Musique et sons : l'équipe musicale Vemori|Musik und Klänge: das Vemori-Musikteam|Música y sonidos: el equipo musical de Vemori
Layouts: the Vemori layout workshop|Dispositions : l'atelier des dispositions Vemori|Aufstellungen: die Vemori-Aufstellungswerkstatt|Disposiciones: el taller de disposiciones de Vemori
Translations: the Vemori translators|Traductions : les traducteurs de Vemori|Übersetzungen: die Vemori-Übersetzer|Traducciones: los traductores de Vemori
Thanks to every player who sent ideas and layouts !|Merci à tous les joueurs qui ont envoyé idées et dispositions !|Danke an alle, die Ideen und Aufstellungen geschickt haben !|¡Gracias a todos los que enviaron ideas y disposiciones!
Free to play, free to share.|Libre de jouer, libre de partager.|Frei zum Spielen, frei zum Weitergeben.|Libre para jugar, libre para compartir.
This language file cannot be read; the texts stay in English:|Ce fichier de langue est illisible ; les textes restent en anglais :|Diese Sprachdatei ist nicht lesbar; die Texte bleiben englisch:|Este archivo de idioma no se puede leer; los textos siguen en inglés:
Welcome to Vemori !|Bienvenue dans Vemori !|Willkommen bei Vemori !|¡Bienvenido a Vemori!
Safe Hints Only|Indices sûrs seulement|Nur sichere Tipps|Solo pistas seguras
Rewind to Last &Winnable Position|Revenir à la dernière position &gagnable|Zurück zur letzten &gewinnbaren Stellung|Volver a la última posición &ganable
Show Whether &Winnable|Indiquer si la partie est &gagnable|&Gewinnbarkeit zeigen|Mostrar si se puede &ganar
Winnable|Gagnable|Gewinnbar|Ganable
Not winnable any more|Plus gagnable|Nicht mehr gewinnbar|Ya no se puede ganar
Back to the last position that can be won.|Retour à la dernière position gagnable.|Zurück zur letzten gewinnbaren Stellung.|De vuelta a la última posición ganable.
"""
# Editor and chooser
TABLE += r"""Tiles left|Tuiles restantes|Verbleibende Steine|Fichas restantes
# Music
Can't find needed external DLL (npmod32.dll). Please install it in your Vemori directory and retry. The MOD player library npmod32.so ships with Vemori: copy it from the Vemori package (or rebuild Vemori) into the folder of the program.|Impossible de trouver la bibliothèque externe nécessaire (npmod32.dll). Installez-la dans le dossier de Vemori et réessayez. La bibliothèque du lecteur MOD, npmod32.so, est livrée avec Vemori : copiez-la depuis le paquet de Vemori (ou recompilez Vemori) dans le dossier du programme.|Die benötigte externe Bibliothek (npmod32.dll) wurde nicht gefunden. Bitte installieren Sie sie im Vemori-Ordner und versuchen Sie es erneut. Die MOD-Spieler-Bibliothek npmod32.so gehört zu Vemori: Kopieren Sie sie aus dem Vemori-Paket (oder bauen Sie Vemori neu) in den Ordner des Programms.|No se encuentra la biblioteca externa necesaria (npmod32.dll). Instálela en la carpeta de Vemori y vuelva a intentarlo. La biblioteca del reproductor MOD, npmod32.so, viene con Vemori: cópiela del paquete de Vemori (o vuelva a compilar Vemori) en la carpeta del programa.
It has been kept as|Il a été conservé sous le nom|Sie wurde aufbewahrt als|Se ha conservado como
"""
