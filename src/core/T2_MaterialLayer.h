#ifndef T2_MaterialLayerH
#define T2_MaterialLayerH


#include "T2_Material.h"

namespace LengthUnit {
    /*! Unit of a layer width as parts per metre. Settings store any int,
        hence the fixed underlying type. */
    enum Unit : int {
        Metre = 1,
        Decimetre = 10,
        Centimetre = 100,
        Millimetre = 1000
    };
}

/*! One layer of a construction: its own copy of a material and the width. */
class MaterialLayer {
public:
    MaterialLayer() = default;
    /*! For a material given by its sd value the width follows from it. */
    MaterialLayer(const Material& m, double width);

    /*! Width in the given unit; any unknown unit gives metres. */
    double width(LengthUnit::Unit unit) const;
    /*! Sets the width from a value in the given unit; ignored unless the sd value is exactly 0. */
    void setWidth(double value, LengthUnit::Unit unit);

    double lambda(HeatFlowDirection direction) const { return material.lambda(m_width, direction); }
    double mu() const { return material.mu(m_width); }

    /*! Derives the width from the sd value when the material has one. */
    void checkWidth();

    /*! Reads a first-edition layer block (width, colour, material block) up to its
        closing brace or the end of the input. 0 when read, 1 for an error of the layer
        block, 2 when the material block failed; the error text is translated UTF-8.
    */
    int readOld(std::istream& in, const std::string& version, std::string& errorText);

    /*! Layer record with material record version 4. */
    void writeLayer(QDataStream& s) const;
    /*! Reads a layer record; the material gets id 65536. */
    bool readLayer(QDataStream& s);

    /*! The widest layer in metres that the width field and the project files accept. */
    static constexpr double MAX_WIDTH = 10;
    /*! True for a width in metres above 0 and up to MAX_WIDTH. */
    static bool isValidWidth(double metres);

    Material    material;
    double      m_width = 0;    ///< m
};

bool operator==(const MaterialLayer& a, const MaterialLayer& b);
inline bool operator!=(const MaterialLayer& a, const MaterialLayer& b) { return !(a == b); }
/*! Orders layers by material name (plain character-code order). */
bool operator<(const MaterialLayer& a, const MaterialLayer& b);

#endif // T2_MaterialLayerH
