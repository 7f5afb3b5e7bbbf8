#pragma once

// What the project benchmarks open and save: a full project, 20 components in the Situation
// and 20 in the Alternative, every layer and text filled, in a folder of its own.

#include "engine/ProjectArray.h"
#include "engine/RecordText.h"
#include "engine/RecordTexts.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace quilora::bench {

inline ProjectArray fullProject()
{
    ProjectArray project = emptyProjectArrayInMemory();
    for (int v = 0; v <= 1; ++v) {
        for (int c = 0; c < 20; ++c) {
            TDatensatz &slot = (*project)[v][c];
            forEachText(slot, [c](Text256 &text) {
                writeText(text, u"Mineralwolle-Rohrschale " + std::u16string(1, u'A' + c));
            });
            writeText(slot.Komponente, u"Pipe");
            slot.Geometrie = GeoRohr;
            slot.Schichtanzahl = maxSchichten;
            for (int k = 1; k <= maxSchichten; ++k) {
                slot.Schichtdicke[k] = 0.01 * k + 0.001 * c;
                slot.Schicht[k].koeff1 = 0.031 + 0.0001 * k;
                for (int row = 1; row <= 20; ++row)
                    slot.Schicht[k].Dicken[row].Dicke = 0.01 * row;
            }
            for (int face = 0; face <= 14; ++face)
                slot.Temp[face] = 180.0 - 10.0 * face + c;
        }
    }
    return project;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
struct Folder {
    Folder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quilora-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() { std::filesystem::remove_all(path); }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    std::filesystem::path path;
};

} // namespace quilora::bench
