#pragma once

#include <string>

namespace Corvane::AtomicWrite {

// The names of the temporaries that a replacement of a file puts beside it:
// ".<file name>.corvane-XXXXXXXXXXXX", twelve random lower-case hex digits,
// hidden and tagged with the programs' name so that no name a person gives a
// copy ("house.vtprj.241231", "house.vtprj.bak") is ever taken for one. A
// file name too long for the whole to fit in a folder entry is cut short in
// it.
class TemporaryName
{
public:
    TemporaryName() = delete;

    // A fresh random name for a temporary of fileName.
    static std::string make(const std::string& fileName);
    // Whether entry is a name that make(fileName) gives.
    static bool isOf(const std::string& entry, const std::string& fileName);

private:
    static std::string prefixOf(const std::string& fileName);
};

} // namespace Corvane::AtomicWrite
