#include "printing/CatalogoModelos.h"

namespace ImpressaoFicha {

const QVector<ModeloCatalogo>& catalogoModelos()
{
    static const QVector<ModeloCatalogo> c = {
#include "printing/CatalogoModelosDados.inc"
    };
    return c;
}

std::optional<ModeloCatalogo> modeloCatalogo(const QString& nome)
{
    for (const ModeloCatalogo& m : catalogoModelos())
        if (m.nome == nome)
            return m;
    return std::nullopt;
}

} // namespace ImpressaoFicha
