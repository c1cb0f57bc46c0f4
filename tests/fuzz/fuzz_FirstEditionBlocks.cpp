// The block readers of first-edition project files, on their own: the first byte picks
// the climate, construction, layer or material block, the second the file version.

#include <sstream>

#include "FuzzSupport.h"
#include "T2_MaterialLayer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::string version = (data[1] & 1) ? "1.3" : "2.0";
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    std::string errorText;
    InputData input;
    switch (data[0] % 4) {
    case 0:
        input.readClimateOld(in, errorText);
        break;
    case 1:
        input.readConstructionOld(in, version, errorText);
        FuzzSupport::calculate(input);
        break;
    case 2: {
        MaterialLayer layer;
        layer.readOld(in, version, errorText);
        break;
    }
    default: {
        Material material;
        material.readOld(in, version, errorText);
        material.isValid();
        break;
    }
    }
    return 0;
}
