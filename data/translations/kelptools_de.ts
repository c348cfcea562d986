<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelpTexts</name>
    <message>
        <source>%1: [%2] %3=%4 is more than the %5 a file may hold</source>
        <translation>%1: [%2] %3=%4 ist mehr als die %5, die eine Datei enthalten darf</translation>
    </message>
    <message>
        <source>The layout file %1 cannot be written</source>
        <translation>Die Layoutdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Customize Custom-Functions tabs</source>
        <comment>rscftabcaption</comment>
        <translation>Custom-Functions-Reiter anpassen</translation>
    </message>
    <message>
        <source>CF File:</source>
        <comment>rscftabfile</comment>
        <translation>CF-Datei:</translation>
    </message>
    <message>
        <source>Defined Tabs:</source>
        <comment>rscftabdefinedtabs</comment>
        <translation>Definierte Reiter:</translation>
    </message>
    <message>
        <source>Add...</source>
        <comment>rscftabadd</comment>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <comment>rscftabrename</comment>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <comment>rscftabdelete</comment>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>rscftabup</comment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>rscftabdown</comment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Show all CF</source>
        <comment>rscftabshowall</comment>
        <translation>Alle CF zeigen</translation>
    </message>
    <message>
        <source>&gt;</source>
        <comment>rscftabcfadd</comment>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <comment>rscftabcfremove</comment>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&amp;Save changes</source>
        <comment>rscftabsave</comment>
        <translation>Änderungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Exit Dialog</source>
        <comment>rscftabexit</comment>
        <translation>Dialog &amp;verlassen</translation>
    </message>
    <message>
        <source>Custon functions for version %1 changed.</source>
        <comment>rscftabchanged</comment>
        <translation>Custom Functions für Version %1 geändert.</translation>
    </message>
    <message>
        <source>Add a new tabulator</source>
        <comment>rscftabnewcaption</comment>
        <translation>Neuen Reiter anlegen</translation>
    </message>
    <message>
        <source>Rename tabulator</source>
        <comment>rscftabrenamecaption</comment>
        <translation>Reiter umbenennen</translation>
    </message>
    <message>
        <source>Delete tabulator</source>
        <comment>rscftabdeletecaption</comment>
        <translation>Reiter löschen</translation>
    </message>
    <message>
        <source>Tabulator name:</source>
        <comment>rscftabname</comment>
        <translation>Name des Reiters:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>rscftabok</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>rscftabcancel</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>no serial port was chosen</source>
        <translation>es ist kein serieller Port gewählt</translation>
    </message>
    <message>
        <source>the serial port %1 does not exist; check the cable and the port name</source>
        <translation>den seriellen Port %1 gibt es nicht; prüfen Sie das Kabel und den Portnamen</translation>
    </message>
    <message>
        <source>no permission to open %1 (Permission denied): add your user to the &apos;dialout&apos; group (sudo usermod -aG dialout $USER) and log in again</source>
        <translation>keine Berechtigung, %1 zu öffnen (Permission denied): Nehmen Sie Ihren Benutzer in die Gruppe &apos;dialout&apos; auf (sudo usermod -aG dialout $USER) und melden Sie sich neu an</translation>
    </message>
    <message>
        <source>no permission to open %1, or another program uses it</source>
        <translation>keine Berechtigung, %1 zu öffnen, oder ein anderes Programm benutzt den Port</translation>
    </message>
    <message>
        <source>the serial port %1 cannot be opened: %2</source>
        <translation>der serielle Port %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <comment>rsdevcomport</comment>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>No serial port found. Connect the download cable and open this window again.</source>
        <comment>rsdevnoport</comment>
        <translation>Kein serieller Port gefunden. Schließen Sie das Downloadkabel an und öffnen Sie dieses Fenster erneut.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>rsdevcancel</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>KELP read configuration and profile</source>
        <comment>rsdlgreadcaption</comment>
        <translation>KELP: Einstellungen und Profil lesen</translation>
    </message>
    <message>
        <source>with Status and Profile</source>
        <comment>rsdlgreadwithprofile</comment>
        <translation>mit Status und Profil</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <comment>rsdlgreadstart</comment>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>Write Data to KELP</source>
        <comment>rsdlgwritecaption</comment>
        <translation>Daten zum KELP schreiben</translation>
    </message>
    <message>
        <source>Bank 0:</source>
        <comment>rsdlgwritebank0</comment>
        <translation>Bank 0:</translation>
    </message>
    <message>
        <source>Bank 1:</source>
        <comment>rsdlgwritebank1</comment>
        <translation>Bank 1:</translation>
    </message>
    <message>
        <source>Bank 2:</source>
        <comment>rsdlgwritebank2</comment>
        <translation>Bank 2:</translation>
    </message>
    <message>
        <source>Overwrite all</source>
        <comment>rsdlgwriteoverwrite</comment>
        <translation>Alles überschreiben</translation>
    </message>
    <message>
        <source>&amp;Start Upload</source>
        <comment>rsdlgwritestart</comment>
        <translation>Übertragung &amp;starten</translation>
    </message>
    <message>
        <source>Synchronize Clock</source>
        <comment>rsdlgclockcaption</comment>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>rsdlgclockdate</comment>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <comment>rsdlgclocktime</comment>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Auto Sync Date</source>
        <comment>rsdlgclockautodate</comment>
        <translation>Datum automatisch</translation>
    </message>
    <message>
        <source>Auto Sync Time</source>
        <comment>rsdlgclockautotime</comment>
        <translation>Uhrzeit automatisch</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <comment>rsdlgclockset</comment>
        <translation>&amp;Stellen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>rsdlgclockclose</comment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Reset decompression data</source>
        <comment>rsdlgdecocaption</comment>
        <translation>Dekompressionsdaten zurücksetzen</translation>
    </message>
    <message>
        <source>Diving after a reset of the remaining saturation may lead you into potentially hazardous situations which could result in death or serious injury.</source>
        <comment>rsdlgdecowarning1</comment>
        <translation>Tauchen nach dem Zurücksetzen der Restsättigung kann zu gefährlichen Situationen führen, die Tod oder schwere Verletzungen zur Folge haben können.</translation>
    </message>
    <message>
        <source>After a reset of the remaining saturation do not dive for at least 48 hours.</source>
        <comment>rsdlgdecowarning2</comment>
        <translation>Nach dem Zurücksetzen der Restsättigung mindestens 48 Stunden nicht tauchen.</translation>
    </message>
    <message>
        <source>&amp;Reset deco data</source>
        <comment>rsdlgdecoreset</comment>
        <translation>Dekodaten &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Decompression data deleted!</source>
        <comment>rsdlgdecodone</comment>
        <translation>Dekompressionsdaten gelöscht!</translation>
    </message>
    <message>
        <source>%1.%2.%3 is not a date. The clock of the dive computer was not set.</source>
        <comment>rsdlgclockinvaliddate</comment>
        <translation>%1.%2.%3 ist kein gültiges Datum. Die Uhr des Tauchcomputers wurde nicht gestellt.</translation>
    </message>
    <message>
        <source>The dive computer keeps the years 2000 to 2255 only. Its clock was not set.</source>
        <comment>rsdlgclockinvalidyear</comment>
        <translation>Der Tauchcomputer kennt nur die Jahre 2000 bis 2255. Seine Uhr wurde nicht gestellt.</translation>
    </message>
    <message>
        <source>%1position %2 is outside the %3 bytes of the map</source>
        <translation>%1Position %2 liegt außerhalb der %3 Bytes des Speicherbereichs</translation>
    </message>
    <message>
        <source>%1bytes %2 at position %3 are not a valid date (month, day, year)</source>
        <translation>%1die Bytes %2 an Position %3 sind kein gültiges Datum (Monat, Tag, Jahr)</translation>
    </message>
    <message>
        <source>%1bytes %2 at position %3 are not a valid time (hour, minute)</source>
        <translation>%1die Bytes %2 an Position %3 sind keine gültige Uhrzeit (Stunde, Minute)</translation>
    </message>
    <message>
        <source>%1bytes %2 at position %3 are not a valid time (hour, minute, second)</source>
        <translation>%1die Bytes %2 an Position %3 sind keine gültige Uhrzeit (Stunde, Minute, Sekunde)</translation>
    </message>
    <message>
        <source>bank file</source>
        <translation>Bankdatei</translation>
    </message>
    <message>
        <source>%1cannot write %2 bytes: %3</source>
        <translation>%1%2 Bytes lassen sich nicht schreiben: %3</translation>
    </message>
    <message>
        <source>Cannot open %1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2“ lässt sich nicht öffnen: %3</translation>
    </message>
    <message>
        <source>Cannot open %1 &quot;%2&quot;: it is too large (%3 bytes; a %1 has at most %4 bytes)</source>
        <translation>%1 „%2“ lässt sich nicht öffnen: Sie ist zu groß (%3 Bytes; eine %1 hat höchstens %4 Bytes)</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>sie ist %1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot read %1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2“ lässt sich nicht lesen: %3</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket or other special file</source>
        <translation>ein Socket oder eine andere Spezialdatei</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it exists and is not a regular file (a folder or a device)</source>
        <translation>sie existiert und ist keine gewöhnliche Datei (ein Ordner oder ein Gerät)</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>ihr Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>cannot create a file beside it: %1</source>
        <translation>daneben lässt sich keine Datei anlegen: %1</translation>
    </message>
    <message>
        <source>cannot create it: %1</source>
        <translation>sie lässt sich nicht anlegen: %1</translation>
    </message>
    <message>
        <source>only part of its %1 bytes could be written: %2</source>
        <translation>nur ein Teil ihrer %1 Bytes ließ sich schreiben: %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot replace it</source>
        <translation>sie lässt sich nicht ersetzen</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>sie lässt sich nicht ersetzen: %1</translation>
    </message>
    <message>
        <source>ZH-L16 OC</source>
        <comment>rskelpdecotype0</comment>
        <translation>ZH-L16 OC</translation>
    </message>
    <message>
        <source>Gauge</source>
        <comment>rskelpdecotype1</comment>
        <translation>Gauge</translation>
    </message>
    <message>
        <source>ZH-L16 CC</source>
        <comment>rskelpdecotype2</comment>
        <translation>ZH-L16 CC</translation>
    </message>
    <message>
        <source>Apnoe</source>
        <comment>rskelpdecotype3</comment>
        <translation>Apnoe</translation>
    </message>
    <message>
        <source>ZH-L16-GF OC</source>
        <comment>rskelpdecotype4</comment>
        <translation>ZH-L16-GF OC</translation>
    </message>
    <message>
        <source>ZH-L16-GF CC</source>
        <comment>rskelpdecotype5</comment>
        <translation>ZH-L16-GF CC</translation>
    </message>
    <message>
        <source>pSCR-GF</source>
        <comment>rskelpdecotype6</comment>
        <translation>pSCR-GF</translation>
    </message>
    <message>
        <source>none</source>
        <comment>rskelplsvsurface000</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Desaturation diagram</source>
        <comment>rskelplsvsurface010</comment>
        <translation>Entsättigungsdiagramm</translation>
    </message>
    <message>
        <source>Gas list</source>
        <comment>rskelplsvsurface020</comment>
        <translation>Gasliste</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <comment>rskelplsvsurface021</comment>
        <translation>Setpoints</translation>
    </message>
    <message>
        <source>Surface Intervall</source>
        <comment>rskelplsvsurface030</comment>
        <translation>Oberflächenpause</translation>
    </message>
    <message>
        <source>Desaturation in%</source>
        <comment>rskelplsvsurface040</comment>
        <translation>Entsättigung in %</translation>
    </message>
    <message>
        <source>GF and last stop</source>
        <comment>rskelplsvsurface041</comment>
        <translation>GF und letzter Stopp</translation>
    </message>
    <message>
        <source>none</source>
        <comment>rskelplsvdive000</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <comment>rskelplsvdive010</comment>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Marker</source>
        <comment>rskelplsvdive020</comment>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Clock</source>
        <comment>rskelplsvdive030</comment>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Leading tissue</source>
        <comment>rskelplsvdive040</comment>
        <translation>Leitgewebe</translation>
    </message>
    <message>
        <source>Average depth</source>
        <comment>rskelplsvdive050</comment>
        <translation>Durchschnittstiefe</translation>
    </message>
    <message>
        <source>Graphs</source>
        <comment>rskelplsvdive060</comment>
        <translation>Grafiken</translation>
    </message>
    <message>
        <source>EAD/END</source>
        <comment>rskelplsvdive070</comment>
        <translation>EAD/END</translation>
    </message>
    <message>
        <source>Cave cons. pred.</source>
        <comment>rskelplsvdive090</comment>
        <translation>Gasprognose Höhle</translation>
    </message>
    <message>
        <source>ppO2</source>
        <comment>rskelplsvdive100</comment>
        <translation>ppO2</translation>
    </message>
    <message>
        <source>GF values</source>
        <comment>rskelplsvdive110</comment>
        <translation>GF-Werte</translation>
    </message>
    <message>
        <source>Air</source>
        <comment>rskelpgasair</comment>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <comment>rskelpgasoxygen</comment>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>EAN</source>
        <comment>rskelpgasean</comment>
        <translation>EAN</translation>
    </message>
    <message>
        <source>TX</source>
        <comment>rskelpgastx</comment>
        <translation>TX</translation>
    </message>
    <message>
        <source>Cannot create the profiles folder &quot;%1&quot;</source>
        <translation>Der Profilordner „%1“ lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Dive file &quot;%1&quot; names a section of %2 bytes but holds only %3 more bytes</source>
        <translation>Die Tauchgangsdatei „%1“ nennt einen Abschnitt von %2 Bytes, enthält aber nur noch %3 Bytes</translation>
    </message>
    <message>
        <source>Cannot move the existing dive file &quot;%1&quot; aside to &quot;%2&quot;</source>
        <translation>Die vorhandene Tauchgangsdatei „%1“ lässt sich nicht nach „%2“ beiseitelegen</translation>
    </message>
    <message>
        <source>dive file</source>
        <translation>Tauchgangsdatei</translation>
    </message>
    <message>
        <source>%1 of %2 profiles saved.</source>
        <comment>rsprofilessaved</comment>
        <translation>%1 von %2 Profilen gespeichert.</translation>
    </message>
    <message>
        <source>Not saved, because their date, time or header cannot be read: %1.</source>
        <comment>rsprofilesskipped</comment>
        <translation>Nicht gespeichert, weil Datum, Uhrzeit oder Kopfdaten nicht lesbar sind: %1.</translation>
    </message>
    <message>
        <source>dive %1 (position %2)</source>
        <comment>rsprofileskippeditem</comment>
        <translation>Tauchgang %1 (Position %2)</translation>
    </message>
    <message>
        <source>Dive %2 not saved: the existing file %1 could not be moved aside.</source>
        <comment>rsprofilenotmoved</comment>
        <translation>Tauchgang %2 nicht gespeichert: Die vorhandene Datei %1 ließ sich nicht beiseitelegen.</translation>
    </message>
    <message>
        <source>Stored dive file left out: %1</source>
        <comment>rsprofileunreadable</comment>
        <translation>Gespeicherte Tauchgangsdatei übergangen: %1</translation>
    </message>
    <message>
        <source>KELP Dump</source>
        <comment>rsdumptitle</comment>
        <extracomment>The program&apos;s name stays as it is in every language.</extracomment>
        <translation>KELP Dump</translation>
    </message>
    <message>
        <source>KELP Dump - %1</source>
        <comment>rsdumpcaption</comment>
        <extracomment>The program&apos;s name stays as it is in every language.</extracomment>
        <translation>KELP Dump - %1</translation>
    </message>
    <message>
        <source>KELP2 N/C</source>
        <comment>rsdumpdevicetype</comment>
        <translation>KELP2 N/C</translation>
    </message>
    <message>
        <source>Path:</source>
        <comment>rsdumppath</comment>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <comment>rsdumpcomport</comment>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>...</source>
        <comment>rsdumpbrowse</comment>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Dump</source>
        <comment>rsdumpstart</comment>
        <translation>&amp;Auslesen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>rsdumpabout</comment>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <comment>rsdumpfirmware</comment>
        <translation>Firmwareversion: </translation>
    </message>
    <message>
        <source>Bank0:   </source>
        <comment>rsdumpbank0</comment>
        <extracomment>The labels of the result lines are padded with blanks to one width, so that the file names line up in the fixed-width window.</extracomment>
        <translation>Bank0:   </translation>
    </message>
    <message>
        <source>Bank1:   </source>
        <comment>rsdumpbank1</comment>
        <translation>Bank1:   </translation>
    </message>
    <message>
        <source>Bank2:   </source>
        <comment>rsdumpbank2</comment>
        <translation>Bank2:   </translation>
    </message>
    <message>
        <source>Profile: </source>
        <comment>rsdumpprofile</comment>
        <translation>Profil:  </translation>
    </message>
    <message>
        <source> size: </source>
        <comment>rsdumpsize</comment>
        <translation> Größe: </translation>
    </message>
    <message>
        <source>%1 Byte</source>
        <comment>rsdumpbytes</comment>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>  - incomplete: %1 of %2 bytes arrived</source>
        <comment>rsdumpincomplete</comment>
        <translation>  - unvollständig: %1 von %2 Bytes empfangen</translation>
    </message>
    <message>
        <source>No dump: the dive computer on %1 sent only %2 of the %3 bytes of its fingerprint. Check the cable and try again.</source>
        <comment>rsdumpshortfingerprint</comment>
        <translation>Nicht ausgelesen: Der Tauchcomputer an %1 hat nur %2 der %3 Bytes
seiner Kennung gesendet. Prüfen Sie das Kabel und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No dump: no serial port is chosen yet. Choose the dive computer&apos;s port with the button beside COM Port.</source>
        <comment>rsdumpnoport</comment>
        <translation>Nicht ausgelesen: Es ist noch kein serieller Port gewählt.
Wählen Sie den Port des Tauchcomputers mit der Schaltfläche neben COM-Port.</translation>
    </message>
    <message>
        <source>No dump: %1.</source>
        <comment>rsdumpportproblem</comment>
        <translation>Nicht ausgelesen: %1.</translation>
    </message>
    <message>
        <source>The dump could not be saved.
%1</source>
        <comment>rsdumpwritefailed</comment>
        <translation>Die ausgelesenen Daten konnten nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <comment>rsselportcaption</comment>
        <translation>COM-Port wählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>rsselportok</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>rsselportcancel</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>No serial port was found. Connect the dive computer&apos;s cable and open this dialog again.</source>
        <comment>rsselportnone</comment>
        <translation>Es wurde kein serieller Port gefunden. Schließen Sie das Kabel des Tauchcomputers an und öffnen Sie diesen Dialog erneut.</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>rssettabinfo</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>View</source>
        <comment>rssettabview</comment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Gas Setup</source>
        <comment>rssettabgassetup</comment>
        <translation>Gase</translation>
    </message>
    <message>
        <source>Diluent</source>
        <comment>rssettabdiluent</comment>
        <translation>Diluent</translation>
    </message>
    <message>
        <source>Deco Model</source>
        <comment>rssettabdeco</comment>
        <translation>Dekomodell</translation>
    </message>
    <message>
        <source>CCR</source>
        <comment>rssettabccr</comment>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>rssettabbattery</comment>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>rssettabtemperature</comment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Serialnumber:</source>
        <comment>rssetinfoserial</comment>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>rssetinfofirmware</comment>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Total dives:</source>
        <comment>rssetinfototaldives</comment>
        <translation>Anzahl Tauchgänge:</translation>
    </message>
    <message>
        <source>Number of custom functions used in firmware:</source>
        <comment>rssetinfocfcount</comment>
        <translation>Anzahl der Custom Functions in der Firmware:</translation>
    </message>
    <message>
        <source>File informations only if this settings are already saved</source>
        <comment>rssetfilebox</comment>
        <translation>Dateiangaben nur, wenn diese Einstellungen bereits gespeichert sind</translation>
    </message>
    <message>
        <source>Filename:</source>
        <comment>rssetfilename</comment>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <comment>rssetfilecomment</comment>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Created:</source>
        <comment>rssetfilecreated</comment>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Updated:</source>
        <comment>rssetfileupdated</comment>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>File Version:</source>
        <comment>rssetfileversion</comment>
        <translation>Dateiversion:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <comment>rssetfilefirmware</comment>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Custom text:</source>
        <comment>rssetviewcustomtext</comment>
        <translation>Eigener Text:</translation>
    </message>
    <message>
        <source>Show custom text:</source>
        <comment>rssetviewshowcustomtext</comment>
        <translation>Eigenen Text anzeigen:</translation>
    </message>
    <message>
        <source>Date format:</source>
        <comment>rssetviewdateformat</comment>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>dim OLED in divemode:</source>
        <comment>rssetviewdimoled</comment>
        <translation>OLED im Tauchmodus dimmen:</translation>
    </message>
    <message>
        <source>Salinity:</source>
        <comment>rssetviewsalinity</comment>
        <translation>Salzgehalt:</translation>
    </message>
    <message>
        <source>Debug mode:</source>
        <comment>rssetviewdebugmode</comment>
        <translation>Debug-Modus:</translation>
    </message>
    <message>
        <source>Last sel. view in surface mode:</source>
        <comment>rssetviewlsvsurface</comment>
        <translation>Letzte Ansicht an der Oberfläche:</translation>
    </message>
    <message>
        <source>Last sel. view in dive mode:</source>
        <comment>rssetviewlsvdive</comment>
        <translation>Letzte Ansicht im Tauchmodus:</translation>
    </message>
    <message>
        <source>First gas</source>
        <comment>rssetgasfirst</comment>
        <translation>Erstes Gas</translation>
    </message>
    <message>
        <source>First diluent</source>
        <comment>rssetdiluentfirst</comment>
        <translation>Erstes Diluent</translation>
    </message>
    <message>
        <source>Actual</source>
        <comment>rssetactual</comment>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>rssetdefault</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>O2</source>
        <comment>rssetO2</comment>
        <translation>O2</translation>
    </message>
    <message>
        <source>He</source>
        <comment>rssetHe</comment>
        <translation>He</translation>
    </message>
    <message>
        <source>/</source>
        <comment>rssetslash</comment>
        <translation>/</translation>
    </message>
    <message>
        <source>Change depth</source>
        <comment>rssetchangedepth</comment>
        <translation>Wechseltiefe</translation>
    </message>
    <message>
        <source>Activ</source>
        <comment>rssetactiv</comment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>MOD</source>
        <comment>rssetmod</comment>
        <translation>MOD</translation>
    </message>
    <message>
        <source>END</source>
        <comment>rssetend</comment>
        <translation>END</translation>
    </message>
    <message>
        <source>EAD</source>
        <comment>rssetead</comment>
        <translation>EAD</translation>
    </message>
    <message>
        <source>Gas %1:</source>
        <comment>rssetgasrow</comment>
        <translation>Gas %1:</translation>
    </message>
    <message>
        <source>Diluent %1:</source>
        <comment>rssetdiluentrow</comment>
        <translation>Diluent %1:</translation>
    </message>
    <message>
        <source>ppO2:</source>
        <comment>rssetppo2</comment>
        <translation>ppO2:</translation>
    </message>
    <message>
        <source>m</source>
        <comment>rssetunitmetre</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>bar</source>
        <comment>rssetunitbar</comment>
        <translation>bar</translation>
    </message>
    <message>
        <source>V</source>
        <comment>rssetunitvolt</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>°C</source>
        <comment>rssetunitcelsius</comment>
        <translation>°C</translation>
    </message>
    <message>
        <source>Deco mode: </source>
        <comment>rssetdecomode</comment>
        <translation>Dekomodus: </translation>
    </message>
    <message>
        <source>Use O2 sensor module in CC modes</source>
        <comment>rssetuseo2sensor</comment>
        <translation>O2-Sensormodul in den CC-Modi verwenden</translation>
    </message>
    <message>
        <source>Setpoint %1:</source>
        <comment>rssetsetpoint</comment>
        <translation>Setpoint %1:</translation>
    </message>
    <message>
        <source>Lowest battery voltage seen </source>
        <comment>rssetlowestbattery</comment>
        <translation>Niedrigste gemessene Akkuspannung </translation>
    </message>
    <message>
        <source>on</source>
        <comment>rssetlbvon</comment>
        <translation>am</translation>
    </message>
    <message>
        <source>at</source>
        <comment>rssetlbvat</comment>
        <translation>bei</translation>
    </message>
    <message>
        <source>Last complete charge:</source>
        <comment>rssetlastcharge</comment>
        <translation>Letzte Vollladung:</translation>
    </message>
    <message>
        <source>Total charge cycles:</source>
        <comment>rssettotalcycles</comment>
        <translation>Ladezyklen gesamt:</translation>
    </message>
    <message>
        <source>Total complete charge cycles:</source>
        <comment>rssettotalcompletecycles</comment>
        <translation>Vollladezyklen gesamt:</translation>
    </message>
    <message>
        <source>Allow Edit</source>
        <comment>rssetallowedit</comment>
        <translation>Bearbeiten erlauben</translation>
    </message>
    <message>
        <source>Temperature extrema minimum </source>
        <comment>rssettempmin</comment>
        <translation>Tiefste gemessene Temperatur </translation>
    </message>
    <message>
        <source>Temperature extrema maximum</source>
        <comment>rssettempmax</comment>
        <translation>Höchste gemessene Temperatur</translation>
    </message>
    <message>
        <source>seen at</source>
        <comment>rssettempseenat</comment>
        <translation>gemessen am</translation>
    </message>
    <message>
        <source>missing (%1 holds %2 bytes)</source>
        <translation>fehlt (%1 hat %2 Bytes)</translation>
    </message>
    <message>
        <source>missing (%1)</source>
        <translation>fehlt (%1)</translation>
    </message>
    <message>
        <source>invalid date (%1)</source>
        <translation>ungültiges Datum (%1)</translation>
    </message>
    <message>
        <source>invalid (%1)</source>
        <translation>ungültig (%1)</translation>
    </message>
    <message>
        <source>unknown (%1)</source>
        <translation>unbekannt (%1)</translation>
    </message>
    <message>
        <source>%1 to %2: missing (the banks hold %3 to %4)</source>
        <translation>%1 bis %2: fehlen (die Bänke enthalten %3 bis %4)</translation>
    </message>
    <message>
        <source>Parameter list</source>
        <comment>rslstlisttitle</comment>
        <translation>Parameterliste</translation>
    </message>
    <message>
        <source>Technical parameter list</source>
        <comment>rslstlisttitletechnical</comment>
        <translation>Technische Parameterliste</translation>
    </message>
    <message>
        <source>35</source>
        <comment>rslstminimumlength</comment>
        <extracomment>Width of the label column of the parameter list, in characters: at least as long as the longest label of the list in this language.</extracomment>
        <translation>36</translation>
    </message>
    <message>
        <source>on</source>
        <comment>rslston</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <comment>rslstoff</comment>
        <translation>aus</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>rslstyes</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <comment>rslstno</comment>
        <translation>nein</translation>
    </message>
    <message>
        <source>active</source>
        <comment>rslstactive</comment>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>inactive</source>
        <comment>rslstinactive</comment>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>rslstvalue</comment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Numeric</source>
        <comment>rslstnumeric</comment>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>Hex</source>
        <comment>rslsthex</comment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Binarie</source>
        <comment>rslstbinarie</comment>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>rslstcfdefault</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Actual</source>
        <comment>rslstcfactual</comment>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>CF</source>
        <comment>rslstcustomfunctionprefix</comment>
        <translation>CF</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>rslstdone</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Serial</source>
        <comment>rslstserial</comment>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Total Dives</source>
        <comment>rslsttotaldives</comment>
        <translation>Tauchgänge gesamt</translation>
    </message>
    <message>
        <source>Gas %d</source>
        <comment>rslstgas</comment>
        <translation>Gas %d</translation>
    </message>
    <message>
        <source>actual</source>
        <comment>rslstactual</comment>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>default</source>
        <comment>rslstdefault</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>change depth</source>
        <comment>rslstchangedepth</comment>
        <translation>Wechseltiefe</translation>
    </message>
    <message>
        <source>Active gas</source>
        <comment>rslstactivegas</comment>
        <translation>Aktives Gas</translation>
    </message>
    <message>
        <source>First gas</source>
        <comment>rslstfirstgas</comment>
        <translation>Erstes Gas</translation>
    </message>
    <message>
        <source>Salinity</source>
        <comment>rslstsalinity</comment>
        <translation>Salzgehalt</translation>
    </message>
    <message>
        <source>Use O2 Sensor Module in CC Mode</source>
        <comment>rslstuseo2sensincc</comment>
        <translation>O2-Sensormodul im CC-Modus verwenden</translation>
    </message>
    <message>
        <source>Deco Type</source>
        <comment>rslstdecotype</comment>
        <translation>Dekomodell</translation>
    </message>
    <message>
        <source>Setpoint 1</source>
        <comment>rslstsetpoint1</comment>
        <translation>Setpoint 1</translation>
    </message>
    <message>
        <source>Setpoint 2</source>
        <comment>rslstsetpoint2</comment>
        <translation>Setpoint 2</translation>
    </message>
    <message>
        <source>Setpoint 3</source>
        <comment>rslstsetpoint3</comment>
        <translation>Setpoint 3</translation>
    </message>
    <message>
        <source>DebugMode</source>
        <comment>rslstdebugmode</comment>
        <translation>Debug-Modus</translation>
    </message>
    <message>
        <source>Current Batterie Voltage [mV]</source>
        <comment>rslstcurrentbattvolt</comment>
        <translation>Aktuelle Akkuspannung [mV]</translation>
    </message>
    <message>
        <source>Lowest Batterie Voltage [mV]</source>
        <comment>rslstlowbattvoltmv</comment>
        <translation>Niedrigste Akkuspannung [mV]</translation>
    </message>
    <message>
        <source>Lowest Batterie Voltage [V]</source>
        <comment>rslstlowbattvoltv</comment>
        <translation>Niedrigste Akkuspannung [V]</translation>
    </message>
    <message>
        <source>Lowest Batterie Voltage Date</source>
        <comment>rslstlowbattvoltdate</comment>
        <translation>Niedrigste Akkuspannung Datum</translation>
    </message>
    <message>
        <source>Lowest Batterie Voltage Temperature</source>
        <comment>rslstlowbattvolttemp</comment>
        <translation>Niedrigste Akkuspannung Temperatur</translation>
    </message>
    <message>
        <source>Last complete charge</source>
        <comment>rslstlastcompcharge</comment>
        <translation>Letzte Vollladung</translation>
    </message>
    <message>
        <source>Total charge cycles</source>
        <comment>rslsttotchargecycles</comment>
        <translation>Ladezyklen gesamt</translation>
    </message>
    <message>
        <source>Total complete charge cycles</source>
        <comment>rslsttotcomplchargecycles</comment>
        <translation>Vollladezyklen gesamt</translation>
    </message>
    <message>
        <source>Temperature extrema Minimum</source>
        <comment>rslsttempextrmin</comment>
        <translation>Temperatur Minimum</translation>
    </message>
    <message>
        <source>Temperature extrema Minimum Date</source>
        <comment>rslsttempextrmindate</comment>
        <translation>Temperatur Minimum Datum</translation>
    </message>
    <message>
        <source>Temperature extrema Maximum</source>
        <comment>rslsttempextrmax</comment>
        <translation>Temperatur Maximum</translation>
    </message>
    <message>
        <source>Temperature extrema Maximum Date</source>
        <comment>rslsttempextrmaxdate</comment>
        <translation>Temperatur Maximum Datum</translation>
    </message>
    <message>
        <source>CustomText active</source>
        <comment>rslstcustomtextactive</comment>
        <translation>Eigener Text aktiv</translation>
    </message>
    <message>
        <source>CustomText</source>
        <comment>rslstcustomtext</comment>
        <translation>Eigener Text</translation>
    </message>
    <message>
        <source>Dim OLED in divemode</source>
        <comment>rslstdimoledindivemode</comment>
        <translation>OLED im Tauchmodus dimmen</translation>
    </message>
    <message>
        <source>Standard dateformat</source>
        <comment>rslststandarddateformat</comment>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Number of CF in firmware</source>
        <comment>rslstnumberofcfinfirmware</comment>
        <translation>Anzahl CF in der Firmware</translation>
    </message>
    <message>
        <source>Firmwareversion Bank 1</source>
        <comment>rslstfirmwareversionbank1</comment>
        <translation>Firmwareversion Bank 1</translation>
    </message>
    <message>
        <source>Last selected view in surfacemode</source>
        <comment>rslstlastselviewsurfacemode</comment>
        <translation>Letzte Ansicht an der Oberfläche</translation>
    </message>
    <message>
        <source>Last selected view in divemode</source>
        <comment>rslstlastselviewdivemode</comment>
        <translation>Letzte Ansicht im Tauchmodus</translation>
    </message>
    <message>
        <source>Custom Functions</source>
        <comment>rslstcustomfunctions</comment>
        <translation>Custom Functions</translation>
    </message>
    <message>
        <source>Diluent %d</source>
        <comment>rslstdiluent</comment>
        <translation>Diluent %d</translation>
    </message>
    <message>
        <source>First diluent</source>
        <comment>rslstfirstdiluent</comment>
        <translation>Erstes Diluent</translation>
    </message>
    <message>
        <source>EEPROM Bank0</source>
        <comment>rslsteeprombank0</comment>
        <translation>EEPROM Bank0</translation>
    </message>
    <message>
        <source>EEPROM Bank1</source>
        <comment>rslsteeprombank1</comment>
        <translation>EEPROM Bank1</translation>
    </message>
    <message>
        <source>EEPROM Bank2</source>
        <comment>rslsteeprombank2</comment>
        <translation>EEPROM Bank2</translation>
    </message>
    <message>
        <source>Status and Profile</source>
        <comment>rslststatusandprofile</comment>
        <translation>Status und Profil</translation>
    </message>
    <message>
        <source>Byte</source>
        <comment>rslstbyte</comment>
        <translation>Byte</translation>
    </message>
    <message>
        <source>0x</source>
        <comment>rslsthexpraefix</comment>
        <translation>0x</translation>
    </message>
    <message>
        <source>List</source>
        <comment>rsdlglistsettings</comment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Technical List</source>
        <comment>rsdlglisttechnical</comment>
        <translation>Technische Liste</translation>
    </message>
    <message>
        <source>Dump Settings</source>
        <comment>rsdlglistdumpsettings</comment>
        <translation>Hexdump der Einstellungen</translation>
    </message>
    <message>
        <source>Dump Profile</source>
        <comment>rsdlglistdumpprofile</comment>
        <translation>Hexdump des Profilspeichers</translation>
    </message>
    <message>
        <source>Diff settings</source>
        <comment>rsdlglistdiffsettings</comment>
        <translation>Unterschiede der Einstellungen</translation>
    </message>
    <message>
        <source>Compare settings</source>
        <comment>rsdlglistcomparesettings</comment>
        <translation>Vergleich der Einstellungen</translation>
    </message>
    <message>
        <source>Dump compare settings</source>
        <comment>rsdlglistdumpcomparesettings</comment>
        <translation>Hexdump-Vergleich der Einstellungen</translation>
    </message>
    <message>
        <source>Dump diff settings</source>
        <comment>rsdlglistdumpdiffsettings</comment>
        <translation>Hexdump-Unterschiede der Einstellungen</translation>
    </message>
    <message>
        <source>Open settings file for difference check</source>
        <comment>rsdlgopensettingfilediff</comment>
        <translation>Einstellungsdatei für die Unterschiede öffnen</translation>
    </message>
    <message>
        <source>Open settings file for compare</source>
        <comment>rsdlgopensettingfilecomp</comment>
        <translation>Einstellungsdatei für den Vergleich öffnen</translation>
    </message>
    <message>
        <source>Open settings file for dump compare</source>
        <comment>rsdlgopensettingfiledumpcomp</comment>
        <translation>Einstellungsdatei für den Hexdump-Vergleich öffnen</translation>
    </message>
    <message>
        <source>Open settings file for dump diff</source>
        <comment>rsdlgopensettingfiledumpdiff</comment>
        <translation>Einstellungsdatei für die Hexdump-Unterschiede öffnen</translation>
    </message>
    <message>
        <source>bank %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <source>Set file &quot;%1&quot; is too short: %2 needs bytes %3 to %4 (a file of at least %5 bytes), but the file has only %6 bytes</source>
        <translation>Die Einstellungsdatei „%1“ ist zu kurz: %2 braucht die Bytes %3 bis %4 (eine Datei von mindestens %5 Bytes), die Datei hat aber nur %6 Bytes</translation>
    </message>
    <message>
        <source>Bank %1 has %2 bytes, but a set file stores at most %3 bytes per bank</source>
        <translation>Bank %1 hat %2 Bytes, eine Einstellungsdatei speichert aber höchstens %3 Bytes je Bank</translation>
    </message>
    <message>
        <source>the file version</source>
        <translation>die Dateiversion</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>der Dateikopf</translation>
    </message>
    <message>
        <source>the length of %1</source>
        <translation>die Länge von %1</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Bytes)</translation>
    </message>
    <message>
        <source>set file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>The set has no file name yet; it must be saved under a name first</source>
        <translation>Der Satz hat noch keinen Dateinamen; er muss zuerst unter einem Namen gespeichert werden</translation>
    </message>
    <message>
        <source>invalid (stored %1)</source>
        <translation>ungültig (gespeichert: %1)</translation>
    </message>
    <message>
        <source>Open KELP settings</source>
        <comment>rsdlgopensetting</comment>
        <translation>KELP-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>KELP settings files|*.kelp</source>
        <comment>rsfextkelpsettings</comment>
        <extracomment>A file filter: description and pattern separated by &quot;|&quot;; only the description is translated.</extracomment>
        <translation>KELP-Einstellungsdateien|*.kelp</translation>
    </message>
    <message>
        <source>Export binarie Set...</source>
        <comment>rsdlgexportbinarieset</comment>
        <translation>Binärsatz exportieren...</translation>
    </message>
    <message>
        <source>Export binarie EEPROM Bank0...</source>
        <comment>rsdlgexportbinarieeeprom0</comment>
        <translation>EEPROM Bank0 binär exportieren...</translation>
    </message>
    <message>
        <source>Export binarie EEPROM Bank1...</source>
        <comment>rsdlgexportbinarieeeprom1</comment>
        <translation>EEPROM Bank1 binär exportieren...</translation>
    </message>
    <message>
        <source>Export binarie EEPROM Bank2...</source>
        <comment>rsdlgexportbinarieeeprom2</comment>
        <translation>EEPROM Bank2 binär exportieren...</translation>
    </message>
    <message>
        <source>Export binarie status and profile...</source>
        <comment>rsdlgexportbinariesnp</comment>
        <translation>Status und Profil binär exportieren...</translation>
    </message>
    <message>
        <source>Import binary Set</source>
        <comment>rsdlgimportbinaryset</comment>
        <translation>Binärsatz importieren</translation>
    </message>
    <message>
        <source>Import binary EEProm Bank0</source>
        <comment>rsdlgimportbinaryeeprom0</comment>
        <translation>EEPROM Bank0 binär importieren</translation>
    </message>
    <message>
        <source>Import binary EEProm Bank1</source>
        <comment>rsdlgimportbinaryeeprom1</comment>
        <translation>EEPROM Bank1 binär importieren</translation>
    </message>
    <message>
        <source>Import binary EEProm Bank2</source>
        <comment>rsdlgimportbinaryeeprom2</comment>
        <translation>EEPROM Bank2 binär importieren</translation>
    </message>
    <message>
        <source>Import binary status and profile</source>
        <comment>rsdlgimportbinarysnp</comment>
        <translation>Status und Profil binär importieren</translation>
    </message>
    <message>
        <source>KELP binary bank0 files (*.bb0)|*.bb0</source>
        <comment>rsfextkelpbinbank0files</comment>
        <translation>KELP-Binärdateien Bank0 (*.bb0)|*.bb0</translation>
    </message>
    <message>
        <source>KELP binary bank1 files (*.bb1)|*.bb1</source>
        <comment>rsfextkelpbinbank1files</comment>
        <translation>KELP-Binärdateien Bank1 (*.bb1)|*.bb1</translation>
    </message>
    <message>
        <source>KELP binary bank2 files (*.bb2)|*.bb2</source>
        <comment>rsfextkelpbinbank2files</comment>
        <translation>KELP-Binärdateien Bank2 (*.bb2)|*.bb2</translation>
    </message>
    <message>
        <source>KELP binary status/profile files (*.bsp)|*.bsp</source>
        <comment>rsfextkelpbinsnpfiles</comment>
        <translation>KELP-Binärdateien Status/Profil (*.bsp)|*.bsp</translation>
    </message>
    <message>
        <source>KELP all binary files (*.bb0, *.bb1, *.bb2, *.bsp)|*.bb0;*.bb1;*.bb2;*.bsp|KELP binary bank0 files (*.bb0)|*.bb0|KELP binary bank1 files (*.bb1)|*.bb1|KELP binary bank2 files (*.bb2)|*.bb2|KELP binary status/profile files (*.bsp)|*.bsp</source>
        <comment>rsfextkelpallbinfiles</comment>
        <translation>Alle KELP-Binärdateien (*.bb0, *.bb1, *.bb2, *.bsp)|*.bb0;*.bb1;*.bb2;*.bsp|KELP-Binärdateien Bank0 (*.bb0)|*.bb0|KELP-Binärdateien Bank1 (*.bb1)|*.bb1|KELP-Binärdateien Bank2 (*.bb2)|*.bb2|KELP-Binärdateien Status/Profil (*.bsp)|*.bsp</translation>
    </message>
    <message>
        <source>Open file not part of a set</source>
        <comment>rserropenfilenotpartofase</comment>
        <translation>Die geöffnete Datei gehört zu keinem Satz</translation>
    </message>
    <message>
        <source>not yet saved</source>
        <comment>rsmsgnotyetsaved</comment>
        <translation>noch nicht gespeichert</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>rsdlgsavecaption</comment>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Select path</source>
        <comment>rsdlgsaveselectpath</comment>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Path:</source>
        <comment>rsdlgsavepath</comment>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <comment>rsdlgsavefilename</comment>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <comment>rsdlgsavecomment</comment>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>At:</source>
        <comment>rsdlgsaveat</comment>
        <translation>Am:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>rsdlgsavesave</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>rsdlgsavecancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>...</source>
        <comment>rsdlgsavebrowse</comment>
        <translation>...</translation>
    </message>
    <message>
        <source>Load default values?</source>
        <comment>rsqloaddefaultcaption</comment>
        <translation>Standardwerte laden?</translation>
    </message>
    <message>
        <source>Load the default values for KELPConfig?</source>
        <comment>rsqloaddefault</comment>
        <translation>Die Standardwerte für KELPConfig laden?</translation>
    </message>
    <message>
        <source>No default values</source>
        <comment>rserrnodefaultcaption</comment>
        <translation>Keine Standardwerte</translation>
    </message>
    <message>
        <source>No default values found!
First save a configurationset as default.</source>
        <comment>rserrnodefault</comment>
        <translation>Keine Standardwerte gefunden!
Speichern Sie zuerst einen Einstellungssatz als Standard.</translation>
    </message>
    <message>
        <source>Use actual values as default?</source>
        <comment>rsqsetdefaultcaption</comment>
        <translation>Aktuelle Werte als Standard verwenden?</translation>
    </message>
    <message>
        <source>The actual settings and custom functions are going to be set as default values for KELPConfig.</source>
        <comment>rsqsetdefault</comment>
        <translation>Die aktuellen Einstellungen und Custom Functions werden als Standardwerte für KELPConfig festgelegt.</translation>
    </message>
    <message>
        <source>default exists</source>
        <comment>rsqdefaultexistscaption</comment>
        <translation>Standard vorhanden</translation>
    </message>
    <message>
        <source>The existing default values will be overwritten.
Overwrite old default values?</source>
        <comment>rsqdefaultexists</comment>
        <translation>Die vorhandenen Standardwerte werden überschrieben.
Alte Standardwerte überschreiben?</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <comment>rslistsaveas</comment>
        <translation>Bericht speichern unter...</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <comment>rslisttextfiles</comment>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Find...</source>
        <comment>rslistfind</comment>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Find:</source>
        <comment>rslistfindlabel</comment>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <comment>rslistfindnext</comment>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <comment>rslistnotfound</comment>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a KELP settings file (file version %2; versions 100 and 110 are known)</source>
        <translation>„%1“ ist keine KELP-Einstellungsdatei (Dateiversion %2; bekannt sind die Versionen 100 und 110)</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;: %2</source>
        <translation>Datei „%1“: %2</translation>
    </message>
    <message>
        <source>it cannot be parsed as an INI file</source>
        <translation>sie lässt sich nicht als INI-Datei lesen</translation>
    </message>
    <message>
        <source>it is not readable text (a NUL byte at offset %1)</source>
        <translation>sie ist kein lesbarer Text (ein NUL-Byte an Offset %1)</translation>
    </message>
    <message>
        <source>it is not readable text (UTF-16 that does not decode cleanly)</source>
        <translation>sie ist kein lesbarer Text (UTF-16, das sich nicht fehlerfrei dekodieren lässt)</translation>
    </message>
    <message>
        <source>Drive %1: does not exist.</source>
        <comment>rsfolderdrivemissing</comment>
        <translation>Laufwerk %1: existiert nicht.</translation>
    </message>
    <message>
        <source>Path %1 does not exist and cannot be created.</source>
        <comment>rsfoldercannotcreate</comment>
        <translation>Der Ordner %1 existiert nicht und kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>KELP Config</source>
        <comment>rsmaintitle</comment>
        <extracomment>The program&apos;s name stays as it is in every language.</extracomment>
        <translation>KELP Config</translation>
    </message>
    <message>
        <source>KELP Config - %1 - %2</source>
        <comment>rsmaincaption</comment>
        <extracomment>The program&apos;s name stays as it is in every language.</extracomment>
        <translation>KELP Config - %1 - %2</translation>
    </message>
    <message>
        <source>KELP 2N</source>
        <comment>rsmaindevicepage</comment>
        <translation>KELP 2N</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>rsmainsettings</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Custom functions</source>
        <comment>rsmaincustomfunctions</comment>
        <translation>Custom Functions</translation>
    </message>
    <message>
        <source>Bank0: %1byte  </source>
        <comment>rsstatusbank0</comment>
        <translation>Bank0: %1 Byte  </translation>
    </message>
    <message>
        <source>Bank1: %1byte  </source>
        <comment>rsstatusbank1</comment>
        <translation>Bank1: %1 Byte  </translation>
    </message>
    <message>
        <source>Status and Profile: %1byte  </source>
        <comment>rsstatusprofile</comment>
        <translation>Status und Profil: %1 Byte  </translation>
    </message>
    <message>
        <source>Custom Functions v%1  </source>
        <comment>rsstatuscfversion</comment>
        <translation>Custom Functions v%1  </translation>
    </message>
    <message>
        <source>Open Configuration file</source>
        <comment>rshintopen</comment>
        <translation>Einstellungsdatei öffnen</translation>
    </message>
    <message>
        <source>Save Configuration file</source>
        <comment>rshintsave</comment>
        <translation>Einstellungsdatei speichern</translation>
    </message>
    <message>
        <source>Undo all</source>
        <comment>rshintundo</comment>
        <translation>Alles rückgängig</translation>
    </message>
    <message>
        <source>Get Data from KELP2N/C</source>
        <comment>rshintdownload</comment>
        <translation>Daten vom KELP2N/C holen</translation>
    </message>
    <message>
        <source>Send Data to KELP2N/C</source>
        <comment>rshintupload</comment>
        <translation>Daten zum KELP2N/C senden</translation>
    </message>
    <message>
        <source>Synchronize KELP Clock</source>
        <comment>rshintclock</comment>
        <translation>Uhr des KELP stellen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>rsmnufile</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <comment>rsmnufileopen</comment>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>rsmnufilesave</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <comment>rsmnufilesaveas</comment>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Load default values</source>
        <comment>rsmnufileloaddefault</comment>
        <translation>Standardwerte &amp;laden</translation>
    </message>
    <message>
        <source>Set as &amp;default...</source>
        <comment>rsmnufilesetdefault</comment>
        <translation>Als Stan&amp;dard festlegen...</translation>
    </message>
    <message>
        <source>E&amp;xport Binaries...</source>
        <comment>rsmnufileexport</comment>
        <translation>Binärdateien e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Binaries...</source>
        <comment>rsmnufileimport</comment>
        <translation>Binärdateien &amp;importieren...</translation>
    </message>
    <message>
        <source>Set...</source>
        <comment>rsmnubinset</comment>
        <translation>Satz...</translation>
    </message>
    <message>
        <source>EEPROM Bank 0...</source>
        <comment>rsmnuexportbank0</comment>
        <translation>EEPROM Bank 0...</translation>
    </message>
    <message>
        <source>EEPROM Bank 1...</source>
        <comment>rsmnuexportbank1</comment>
        <translation>EEPROM Bank 1...</translation>
    </message>
    <message>
        <source>EEPROM Bank 2...</source>
        <comment>rsmnuexportbank2</comment>
        <translation>EEPROM Bank 2...</translation>
    </message>
    <message>
        <source>EEProm Bank 0...</source>
        <comment>rsmnuimportbank0</comment>
        <translation>EEPROM Bank 0...</translation>
    </message>
    <message>
        <source>EEProm Bank 1...</source>
        <comment>rsmnuimportbank1</comment>
        <translation>EEPROM Bank 1...</translation>
    </message>
    <message>
        <source>EEProm Bank 2...</source>
        <comment>rsmnuimportbank2</comment>
        <translation>EEPROM Bank 2...</translation>
    </message>
    <message>
        <source>Status and Profile...</source>
        <comment>rsmnubinprofile</comment>
        <translation>Status und Profil...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>rsmnufileexit</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>KELP &amp;2N/C</source>
        <comment>rsmnudevice</comment>
        <translation>KELP &amp;2N/C</translation>
    </message>
    <message>
        <source>&amp;Read from KELP...</source>
        <comment>rsmnudeviceread</comment>
        <translation>Vom KELP &amp;lesen...</translation>
    </message>
    <message>
        <source>&amp;Write to KELP...</source>
        <comment>rsmnudevicewrite</comment>
        <translation>Zum KELP &amp;schreiben...</translation>
    </message>
    <message>
        <source>&amp;Sync Clock...</source>
        <comment>rsmnudeviceclock</comment>
        <translation>&amp;Uhr stellen...</translation>
    </message>
    <message>
        <source>&amp;Extract dives...</source>
        <comment>rsmnudeviceextract</comment>
        <translation>Tauchgänge &amp;extrahieren...</translation>
    </message>
    <message>
        <source>Reset &amp;deco data...</source>
        <comment>rsmnudevicedeco</comment>
        <translation>&amp;Dekodaten zurücksetzen...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>rsmnuedit</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>rsmnueditclear</comment>
        <translation>&amp;Alles löschen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>rsmnueditundo</comment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;List...</source>
        <comment>rsmnueditlist</comment>
        <translation>&amp;Liste...</translation>
    </message>
    <message>
        <source>List &amp;Technical...</source>
        <comment>rsmnueditlisttechnical</comment>
        <translation>&amp;Technische Liste...</translation>
    </message>
    <message>
        <source>Dump &amp;Settings...</source>
        <comment>rsmnueditdumpsettings</comment>
        <translation>Hexdump der &amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Dump &amp;Profile...</source>
        <comment>rsmnueditdumpprofile</comment>
        <translation>Hexdump des &amp;Profilspeichers...</translation>
    </message>
    <message>
        <source>&amp;Difference...</source>
        <comment>rsmnueditdifference</comment>
        <translation>&amp;Unterschiede...</translation>
    </message>
    <message>
        <source>Compare...</source>
        <comment>rsmnueditcompare</comment>
        <translation>Vergleich...</translation>
    </message>
    <message>
        <source>Dump Difference...</source>
        <comment>rsmnueditdumpdifference</comment>
        <translation>Hexdump-Unterschiede...</translation>
    </message>
    <message>
        <source>Dump Compare...</source>
        <comment>rsmnueditdumpcompare</comment>
        <translation>Hexdump-Vergleich...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>rsmnuoptions</comment>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>rsmnuoptoptions</comment>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Customize CF Tabs...</source>
        <comment>rsmnuoptcustomize</comment>
        <translation>CF-&amp;Reiter anpassen...</translation>
    </message>
    <message>
        <source>Search for &amp;Update...</source>
        <comment>rsmnuoptupdate</comment>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>rsmnuhelp</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>rsmnuhelpabout</comment>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>A downloaded update is waiting, but the update program %1 could not be started. %2 starts without the update.</source>
        <comment>rsupdatestartfailed</comment>
        <translation>Ein heruntergeladenes Update wartet, aber das Updateprogramm %1 konnte nicht gestartet werden. %2 startet ohne das Update.</translation>
    </message>
    <message>
        <source>The configuration file given at start could not be loaded; the window shows cleared settings.
%1</source>
        <comment>rsmainsetfilefailed</comment>
        <translation>Die beim Start angegebene Einstellungsdatei konnte nicht geladen werden; das Fenster zeigt gelöschte Einstellungen.
%1</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>rsoptcaption</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Global</source>
        <comment>rsoptglobal</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Paths</source>
        <comment>rsoptpaths</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>rsoptupdate</comment>
        <translation>Update</translation>
    </message>
    <message>
        <source>Custom Functions language:</source>
        <comment>rsoptcflanguage</comment>
        <translation>Sprache der Custom Functions:</translation>
    </message>
    <message>
        <source>Binaries:</source>
        <comment>rsoptbinaries</comment>
        <translation>Binärdateien:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <comment>rsoptsettings</comment>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <comment>rsoptprofiles</comment>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>...</source>
        <comment>rsoptbrowse</comment>
        <translation>...</translation>
    </message>
    <message>
        <source>Select path</source>
        <comment>rsoptselectpath</comment>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Proxy: </source>
        <comment>rsoptproxy</comment>
        <translation>Proxy: </translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <comment>rsoptuseproxy</comment>
        <translation>Proxy verwenden</translation>
    </message>
    <message>
        <source>Proxyhost:</source>
        <comment>rsoptproxyhost</comment>
        <translation>Proxy-Host:</translation>
    </message>
    <message>
        <source>Proxyport:</source>
        <comment>rsoptproxyport</comment>
        <translation>Proxy-Port:</translation>
    </message>
    <message>
        <source>Custom Functions: Do update if ...</source>
        <comment>rsoptcfupdate</comment>
        <translation>Custom Functions: Update, wenn ...</translation>
    </message>
    <message>
        <source>number of CF in firmware different from definition file.</source>
        <comment>rsoptcfdiffnum</comment>
        <translation>die Anzahl der CF in der Firmware von der Definitionsdatei abweicht.</translation>
    </message>
    <message>
        <source>firmware version different from loaded CF definition file.</source>
        <comment>rsoptcfdifffw</comment>
        <translation>die Firmwareversion von der geladenen CF-Definitionsdatei abweicht.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>rsoptok</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>rsoptcancel</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The options could not be saved: %1 cannot be written. Options saved before this one were kept.</source>
        <comment>rsoptsavefailed</comment>
        <translation>Die Optionen konnten nicht gespeichert werden: %1 kann nicht geschrieben werden. Zuvor gespeicherte Optionen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>rsupdyes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>rsupdno</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>n.a</source>
        <comment>rsupdnotavailable</comment>
        <translation>n. v.</translation>
    </message>
    <message>
        <source>not neccessary</source>
        <comment>rsupdcfnotnecessary</comment>
        <translation>nicht nötig</translation>
    </message>
    <message>
        <source>neccessary</source>
        <comment>rsupdcfnecessary</comment>
        <translation>nötig</translation>
    </message>
    <message>
        <source>recommended</source>
        <comment>rsupdcfrecommended</comment>
        <translation>empfohlen</translation>
    </message>
    <message>
        <source>Update KELPTools</source>
        <comment>rsupdcaption</comment>
        <translation>KELPTools aktualisieren</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <comment>rsupdheadinstalled</comment>
        <translation>Installierte Version</translation>
    </message>
    <message>
        <source>Availible Version</source>
        <comment>rsupdheadavailable</comment>
        <translation>Verfügbare Version</translation>
    </message>
    <message>
        <source>Update possible</source>
        <comment>rsupdheadpossible</comment>
        <translation>Update möglich</translation>
    </message>
    <message>
        <source>KELPConfig:</source>
        <comment>rsupdkelpconfig</comment>
        <translation>KELPConfig:</translation>
    </message>
    <message>
        <source>KELPDump:</source>
        <comment>rsupdkelpdump</comment>
        <translation>KELPDump:</translation>
    </message>
    <message>
        <source>KELPProfile:</source>
        <comment>rsupdkelpprofile</comment>
        <translation>KELPProfile:</translation>
    </message>
    <message>
        <source>KELPProg Upd:</source>
        <comment>rsupdkelptupd</comment>
        <translation>KELPProg Upd:</translation>
    </message>
    <message>
        <source>Custom Functions:</source>
        <comment>rsupdcf</comment>
        <translation>Custom Functions:</translation>
    </message>
    <message>
        <source>Update is</source>
        <comment>rsupdupdateis</comment>
        <translation>Update ist</translation>
    </message>
    <message>
        <source>Reload all Custom Functions</source>
        <comment>rsupdreloadcf</comment>
        <translation>Alle Custom Functions neu laden</translation>
    </message>
    <message>
        <source>Update Custom Functions only</source>
        <comment>rsupdonlycf</comment>
        <translation>Nur Custom Functions aktualisieren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>rsupdok</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>rsupdcancel</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Update...</source>
        <comment>rsupdmsgcaption</comment>
        <translation>Update...</translation>
    </message>
    <message>
        <source>KELPTools successful loaded.</source>
        <comment>rsupdmsgloaded</comment>
        <translation>KELPTools erfolgreich geladen.</translation>
    </message>
    <message>
        <source>Please stop all KELPTools programs</source>
        <comment>rsupdmsgstop</comment>
        <translation>Bitte beenden Sie alle KELPTools-Programme,</translation>
    </message>
    <message>
        <source>to perform update!</source>
        <comment>rsupdmsgperform</comment>
        <translation>um das Update auszuführen!</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>rsupdmsgclose</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Program language:</source>
        <comment>rsoptprogramlanguage</comment>
        <translation>Programmsprache:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>rsoptlanguageautomatic</comment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>A new program language takes effect when the program starts again.</source>
        <comment>rsoptlanguagenextstart</comment>
        <translation>Eine geänderte Programmsprache gilt ab dem nächsten Programmstart.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>rsdumpportnone</comment>
        <translation>keiner</translation>
    </message>
    <message>
        <source>No dump: %1</source>
        <comment>rsdumpnoanswer</comment>
        <translation>Nicht ausgelesen: %1</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>rsdevfind</comment>
        <translation>&amp;Finden</translation>
    </message>
    <message>
        <source>also ask other ports</source>
        <comment>rsdevaskotherports</comment>
        <translation>auch andere Ports fragen</translation>
    </message>
    <message>
        <source>Find the dive computer</source>
        <comment>rsdevfindcaption</comment>
        <translation>Tauchcomputer suchen</translation>
    </message>
    <message>
        <source>Asking %1 (%2 of %3)...</source>
        <comment>rsdevfindasking</comment>
        <translation>Frage %1 ab (%2 von %3)...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <comment>rsdevfindcancelling</comment>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>A KELP answered on %1: serial number %2, firmware %3.</source>
        <comment>rsdevfindfound</comment>
        <translation>Ein KELP hat an %1 geantwortet: Seriennummer %2, Firmware %3.</translation>
    </message>
    <message>
        <source>No KELP answered on the %1 port(s) asked. Check that the dive computer is connected and in PC mode.</source>
        <comment>rsdevfindnone</comment>
        <translation>An den %1 abgefragten Port(s) hat kein KELP geantwortet. Prüfen Sie, ob der Tauchcomputer angeschlossen und im PC-Modus ist.</translation>
    </message>
    <message>
        <source>There is no USB serial adapter to ask. Tick &quot;also ask other ports&quot; to ask the other ports too.</source>
        <comment>rsdevfindnoadapter</comment>
        <translation>Es gibt keinen USB-Seriell-Adapter, der sich abfragen ließe. Kreuzen Sie „auch andere Ports fragen“ an, um auch die anderen Ports abzufragen.</translation>
    </message>
    <message>
        <source>Find was cancelled.</source>
        <comment>rsdevfindcancelled</comment>
        <translation>Die Suche wurde abgebrochen.</translation>
    </message>
    <message>
        <source>KELP, serial number %1, firmware %2</source>
        <comment>rsdevprobekelp</comment>
        <translation>KELP, Seriennummer %1, Firmware %2</translation>
    </message>
    <message>
        <source>KELP, firmware %1 (its serial number did not arrive)</source>
        <comment>rsdevprobekelpnoserial</comment>
        <translation>KELP, Firmware %1 (die Seriennummer kam nicht an)</translation>
    </message>
    <message>
        <source>no answer</source>
        <comment>rsdevprobenoanswer</comment>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>an answer, but not from a KELP</source>
        <comment>rsdevprobeother</comment>
        <translation>eine Antwort, aber nicht von einem KELP</translation>
    </message>
    <message>
        <source>not asked: %1</source>
        <comment>rsdevprobenotopened</comment>
        <translation>nicht abgefragt: %1</translation>
    </message>
    <message>
        <source>Nothing answered on %1. The likely causes, most likely first:
1. the dive computer is not in PC mode or not connected to the cable;
2. another port is the cable (%2);
3. another program is using %1.</source>
        <comment>rsdevnoanswer</comment>
        <translation>An %1 hat nichts geantwortet. Die wahrscheinlichen Ursachen, die wahrscheinlichste zuerst:
1. der Tauchcomputer ist nicht im PC-Modus oder nicht mit dem Kabel verbunden;
2. das Kabel hängt an einem anderen Port (%2);
3. ein anderes Programm benutzt %1.</translation>
    </message>
    <message>
        <source>USB serial adapters present: %1</source>
        <comment>rsdevotheradapters</comment>
        <translation>vorhandene USB-Seriell-Adapter: %1</translation>
    </message>
    <message>
        <source>no other USB serial adapter is present</source>
        <comment>rsdevnootheradapter</comment>
        <translation>kein anderer USB-Seriell-Adapter ist vorhanden</translation>
    </message>
    <message>
        <source>The serial port %1 could not be opened.</source>
        <comment>rsdevportnotopened</comment>
        <translation>Der serielle Port %1 ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The write broke off. The dive computer now holds:</source>
        <comment>rswritebrokeoff</comment>
        <translation>Das Schreiben brach ab. Im Tauchcomputer steht jetzt:</translation>
    </message>
    <message>
        <source>Bank %1: written completely.</source>
        <comment>rswritebankcomplete</comment>
        <translation>Bank %1: vollständig geschrieben.</translation>
    </message>
    <message>
        <source>Bank %1: not written; it holds its settings as before.</source>
        <comment>rswritebanknotwritten</comment>
        <translation>Bank %1: nicht geschrieben; sie enthält ihre Einstellungen wie zuvor.</translation>
    </message>
    <message>
        <source>Bank %1: written partly: bytes 5 to %2 are new, byte %3 is uncertain, bytes %4 to 256 are as before.</source>
        <comment>rswritebankpartly</comment>
        <translation>Bank %1: teilweise geschrieben: Bytes 5 bis %2 sind neu, Byte %3 ist ungewiss, Bytes %4 bis 256 sind wie zuvor.</translation>
    </message>
    <message>
        <source>Bank %1: written partly: the write stopped at its first byte (%2), which is uncertain; the rest is as before.</source>
        <comment>rswritebankpartlyfirst</comment>
        <translation>Bank %1: teilweise geschrieben: Das Schreiben brach bei ihrem ersten Byte (%2) ab, das ungewiss ist; der Rest ist wie zuvor.</translation>
    </message>
    <message>
        <source>Bank %1: written partly: bytes 5 to %2 are new, byte %3 is uncertain.</source>
        <comment>rswritebankpartlylast</comment>
        <translation>Bank %1: teilweise geschrieben: Bytes 5 bis %2 sind neu, Byte %3 ist ungewiss.</translation>
    </message>
    <message>
        <source>Its settings from before the write are in the backup set:</source>
        <comment>rswritebackupat</comment>
        <translation>Seine Einstellungen von vor dem Schreiben stehen in der Sicherungsdatei:</translation>
    </message>
    <message>
        <source>To put them back, open that set in KELPConfig (File &gt; Open...) and write it to the dive computer (KELP 2N/C &gt; Write to KELP...), or run:</source>
        <comment>rswriterestore</comment>
        <translation>Um sie zurückzuholen, öffnen Sie diese Datei in KELPConfig (Datei &gt; Öffnen...) und schreiben Sie sie zum Tauchcomputer (KELP 2N/C &gt; Zum KELP schreiben...), oder führen Sie aus:</translation>
    </message>
    <message>
        <source>No backup was made (--no-backup), so its settings from before the write cannot be put back from a file.</source>
        <comment>rswritenobackup</comment>
        <translation>Es wurde keine Sicherung angelegt (--no-backup); seine Einstellungen von vor dem Schreiben lassen sich daher nicht aus einer Datei zurückholen.</translation>
    </message>
    <message>
        <source>Nothing was written to the dive computer; it holds its settings as before.</source>
        <comment>rswritenothing</comment>
        <translation>Zum Tauchcomputer wurde nichts geschrieben; er enthält seine Einstellungen wie zuvor.</translation>
    </message>
    <message>
        <source>not signed</source>
        <comment>rsupdnotsigned</comment>
        <translation>nicht signiert</translation>
    </message>
    <message>
        <source>%1: no data for %2 s, abandoned</source>
        <comment>rsupdnodata</comment>
        <translation>%1: seit %2 s keine Daten, abgebrochen</translation>
    </message>
    <message>
        <source>%1: not complete after %2 s, abandoned</source>
        <comment>rsupdnotcomplete</comment>
        <translation>%1: nach %2 s nicht vollständig, abgebrochen</translation>
    </message>
    <message>
        <source>%1: the update&apos;s time limit of %2 s ran out, abandoned</source>
        <comment>rsupdupdatetimelimit</comment>
        <translation>%1: das Zeitlimit des Updates von %2 s ist abgelaufen, abgebrochen</translation>
    </message>
    <message>
        <source>Update stopped after a server time-out: %1</source>
        <comment>rsupdstopped</comment>
        <translation>Update nach einer Zeitüberschreitung des Servers angehalten: %1</translation>
    </message>
    <message>
        <source>Skipped: %1 (the update was stopped)</source>
        <comment>rsupdskipped</comment>
        <translation>Übersprungen: %1 (das Update wurde angehalten)</translation>
    </message>
    <message>
        <source>the response is larger than the limit of %1 bytes</source>
        <comment>rsupdtoolarge</comment>
        <translation>die Antwort ist größer als die Grenze von %1 Bytes</translation>
    </message>
    <message>
        <source>cannot store the response: %1</source>
        <comment>rsupdcannotstore</comment>
        <translation>die Antwort lässt sich nicht speichern: %1</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <comment>rsupdcannotcreate</comment>
        <translation>in %1 lässt sich keine Datei anlegen: %2</translation>
    </message>
    <message>
        <source>cannot put the download in place as %1: %2</source>
        <comment>rsupdcannotplace</comment>
        <translation>der Download lässt sich nicht als %1 ablegen: %2</translation>
    </message>
    <message>
        <source>sha256 %1 does not match the description&apos;s %2; download discarded</source>
        <comment>rsupdsha256mismatch</comment>
        <translation>sha256 %1 passt nicht zum Wert %2 der Beschreibung; Download verworfen</translation>
    </message>
    <message>
        <source>the description&apos;s sha256 &quot;%1&quot; is not 64 hexadecimal digits; download discarded</source>
        <comment>rsupdsha256invalid</comment>
        <translation>der sha256-Wert „%1“ der Beschreibung besteht nicht aus 64 Hexadezimalziffern; Download verworfen</translation>
    </message>
    <message>
        <source>not an XML document (line %1, column %2: %3)</source>
        <comment>rsupddescnotxml</comment>
        <translation>kein XML-Dokument (Zeile %1, Spalte %2: %3)</translation>
    </message>
    <message>
        <source>the update description declares entities, which it may not</source>
        <comment>rsupddescentities</comment>
        <translation>die Updatebeschreibung deklariert Entitäten, was sie nicht darf</translation>
    </message>
    <message>
        <source>the update description is larger than its limit of %1 bytes</source>
        <comment>rsupddesclimitbytes</comment>
        <translation>die Updatebeschreibung ist größer als ihre Grenze von %1 Bytes</translation>
    </message>
    <message>
        <source>the update description has more than its limit of %1 elements</source>
        <comment>rsupddesclimitelements</comment>
        <translation>die Updatebeschreibung hat mehr Elemente als ihre Grenze von %1</translation>
    </message>
    <message>
        <source>the update description is nested deeper than its limit of %1 levels</source>
        <comment>rsupddesclimitdepth</comment>
        <translation>die Updatebeschreibung ist tiefer verschachtelt als ihre Grenze von %1 Ebenen</translation>
    </message>
    <message>
        <source>the update description offers more than its limit of %1 languages</source>
        <comment>rsupddesclimitlanguages</comment>
        <translation>die Updatebeschreibung bietet mehr Sprachen an als ihre Grenze von %1</translation>
    </message>
    <message>
        <source>the update description offers more than its limit of %1 definition files</source>
        <comment>rsupddesclimitfiles</comment>
        <translation>die Updatebeschreibung bietet mehr Definitionsdateien an als ihre Grenze von %1</translation>
    </message>
    <message>
        <source>the signature does not match the description</source>
        <comment>rsupdsignatureinvalid</comment>
        <translation>die Signatur passt nicht zur Beschreibung</translation>
    </message>
    <message>
        <source>its signature was not checked</source>
        <comment>rsupdsignaturenotchecked</comment>
        <translation>ihre Signatur wurde nicht geprüft</translation>
    </message>
    <message>
        <source>the signature file (%1 bytes) holds no Ed25519 signature</source>
        <comment>rsupdsignatureform</comment>
        <translation>die Signaturdatei (%1 Bytes) enthält keine Ed25519-Signatur</translation>
    </message>
    <message>
        <source>no public key to check it: %1</source>
        <comment>rsupdsignaturenokey</comment>
        <translation>kein öffentlicher Schlüssel, um sie zu prüfen: %1</translation>
    </message>
    <message>
        <source>the update description is not signed: %1</source>
        <comment>rsupdunsigned</comment>
        <translation>die Updatebeschreibung ist nicht signiert: %1</translation>
    </message>
    <message>
        <source>The update description is signed.</source>
        <comment>rsupdsigned</comment>
        <translation>Die Updatebeschreibung ist signiert.</translation>
    </message>
    <message>
        <source>%1 %2 is offered but not installed: %3</source>
        <comment>rsupdprogramrefused</comment>
        <translation>%1 %2 wird angeboten, aber nicht installiert: %3</translation>
    </message>
    <message>
        <source>package manager</source>
        <comment>rsupdpackagemanager</comment>
        <translation>Paketverwaltung</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <comment>rsupdcannotmakefolder</comment>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>%1 %2 is available; install it through your package manager</source>
        <comment>rsupdpackageavailable</comment>
        <translation>%1 %2 ist verfügbar; installieren Sie es über Ihre Paketverwaltung</translation>
    </message>
    <message>
        <source>the description gives no sha256 for %1</source>
        <comment>rsupdnosha256</comment>
        <translation>die Beschreibung nennt keinen sha256-Wert für %1</translation>
    </message>
    <message>
        <source>not a program (no executable file)</source>
        <comment>rsupdnotaprogram</comment>
        <translation>kein Programm (keine ausführbare Datei)</translation>
    </message>
    <message>
        <source>not a program for this computer</source>
        <comment>rsupdwrongmachine</comment>
        <translation>kein Programm für diesen Computer</translation>
    </message>
    <message>
        <source>carries no KELPTools version marker</source>
        <comment>rsupdnomarker</comment>
        <translation>trägt keine KELPTools-Versionsmarke</translation>
    </message>
    <message>
        <source>carries version %1, not the offered %2</source>
        <comment>rsupdwrongversion</comment>
        <translation>trägt Version %1, nicht die angebotene %2</translation>
    </message>
</context>
<context>
    <name>TDlgAskSave</name>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TMessageForm</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TdlgError</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TdlgInformation</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TdlgQuestion</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TdlgSplash</name>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
</context>
<context>
    <name>TdlgTransferError</name>
    <message>
        <source>ERROR during transfer</source>
        <translation>FEHLER bei der Übertragung</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version Beta 2</source>
        <translation>Version Beta 2</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
</context>
<context>
    <name>TfrmDumpSplash</name>
    <message>
        <source>Version Beta 2</source>
        <translation>Version Beta 2</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>Web: %1</translation>
    </message>
    <message>
        <source>E-Mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
</context>
</TS>
