#pragma once

namespace quilora::productdb {

// The ownership number Kennung of every catalogue and entry name row.
inline constexpr int userKennung = 1001; // what every new record and catalogue of the user gets

enum class Ownership {
    User,     // 1001 and above: may be renamed, changed and deleted, take new entries
    Factory,  // 1..1000 and every negative number: read-only
    NameOnly, // 0: the name may be edited in its list; a factory record for everything else
};

constexpr Ownership ownershipOf(int kennung)
{
    if (kennung > 1000)
        return Ownership::User;
    return kennung == 0 ? Ownership::NameOnly : Ownership::Factory;
}

// Values may be changed, the record deleted, entries added to the catalogue, thicknesses
// inserted, changed and deleted; the update program carries the record over.
constexpr bool mayChange(int kennung)
{
    return ownershipOf(kennung) == Ownership::User;
}

// The name of a catalogue (with its own Katalog_ID) or of an entry (with the Katalog_ID of
// the catalogue it is listed in) may be typed into its list. Catalogue 0 is never editable.
constexpr bool nameEditable(int kennung, int katalogId)
{
    return ownershipOf(kennung) != Ownership::Factory && katalogId != 0;
}

// The thickness column of a material's thickness list is open for typing.
constexpr bool thicknessColumnEditable(int materialKennung)
{
    return ownershipOf(materialKennung) != Ownership::Factory;
}

} // namespace quilora::productdb
