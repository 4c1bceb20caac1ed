// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/sound_directory.h"

#include "files/installation_layout.h"
#include "host/file_system.h"

namespace kornblitz {

// Builds cue paths, lists the cue and pack file names and finds out whether a sound folder holds
// no readable cue at all. The plain soundCuePath is bound to the fixed Windows folder, while the
// check and its notice take the folder from the layout, so they also fit an OpenMoHAA home.
std::string soundCuePath(std::string_view fileName) {
    std::string path(kSoundDirectory);
    path.append(fileName);
    return path;
}

// The size is fixed: a name removed without lowering the 50 still compiles and leaves an empty
// name at the end, whose path is the sound folder itself.
const std::array<std::string_view, 50> kSoundCueFiles = {
    "alert.wav",
    "Angreifen.wav",
    "apply.wav",
    "aufgabe2ok.wav",
    "aufgabeok.wav",
    "aufsignal.wav",
    "ausschwärmen.wav",
    "Blood.wav",
    "Danke.wav",
    "Deckung.wav",
    "echtemänner.wav",
    "Exp_Dirt_01.wav",
    "feigling.wav",
    "feuerfrei.wav",
    "feuerschutz.wav",
    "geschafft.wav",
    "gewehr43fire2.wav",
    "granatedeckung.wav",
    "Gutgemacht.wav",
    "hit2.wav",
    "ichdeckung.wav",
    "Inordnung.wav",
    "ja.wav",
    "kommvor.wav",
    "kommzurück.wav",
    "launch.wav",
    "legdichan.wav",
    "linkeflanke.wav",
    "load1.wav",
    "Mauser98Fire1.wav",
    "mirnach.wav",
    "Nein.wav",
    "neugruppieren.wav",
    "nichterfüllt.wav",
    "ostfront.wav",
    "pasauf.wav",
    "rechteflanke.wav",
    "schulde.wav",
    "seite.wav",
    "ShotgunFire1.wav",
    "Sniper.wav",
    "stellunghalten.wav",
    "ThompsonFire1.wav",
    "unterfeuer.wav",
    "versteck.wav",
    "vorraus.wav",
    "werwillnochwas.wav",
    "Woohoo.wav",
    "zielüberannt.wav",
    "zueinfach.wav",
};

// The first two equal the file names in packSource of the edition table.
const std::array<std::string_view, 12> kSoundDirectoryPacks = {
    "pak8.pk3",
    "pak6.pk3",
    "zzzzzzzzzz_KAR98.pk3",
    "zzzzzzzzz_M16.pk3",
    "zzzzzzz_SWATAxis.pk3",
    "zzzzzz_SWATAllies.pk3",
    "zzzzzzzz_FG42.pk3",
    "zzzzz_Blood.pk3",
    "zzzzzzzzzzzzNavarone.pk3",
    "zzzzzzzzzzzzDas Boot.pk3",
    "zzzzzzzzzzzz_Renan.pk3",
    "zzzzzzzzzzzzz_Stlo.pk3",
};

bool soundFolderLacksEveryCue(FileSystem& files, const InstallationLayout& layout) {
    // One readable cue settles it; a file that exists but can't be read counts as missing.
    for (std::string_view cue : kSoundCueFiles)
        if (files.canRead(layout.soundCuePath(cue)))
            return false;
    return true;
}

std::string silentCuesNotice(const InstallationLayout& layout) {
    return fillIn(kSilentCuesNotice, {layout.soundFolder});
}

}  // namespace kornblitz
