#pragma once
// The prices altered by hand on one medical record: its complementary
// exams' rows in AVULSO_VALORES and its clinical exam's value in
// FICHA_MEDICA.VALOR_EXAME_CLINICO, which the price rules take for the
// walk-in client's records. The price-override screen lists the exams with
// `examesDaFicha` and stores the values with `gravaValoresAlterados`.
// Database errors propagate as zk::DbError; a refused value as
// zk::ValidationError.

#include "core/Moeda.h"
#include "platform/data/Connection.h"
#include "platform/data/ListCheck.h"

#include <QString>
#include <QVariantMap>

#include <vector>

namespace Faturamento {

struct ValorExame {
    QString codigo; // TIPO_EXAME.CODIGO
    QString descricao; // cut to 30 characters
    Moeda valor;
};

struct FichaPreco {
    int idEmpresa = 0;
    QString clienteAvulso; // the walk-in client's name (the price rules' state)
    int idCliente = 0;
    int idEmpregado = 0;
    int idFicha = 0;
};

// The record's complementary exams with their current price (the price
// rules', which take an altered value when there is one), sorted by
// description; and the record's clinical value.
std::vector<ValorExame> examesDaFicha(zk::data::Connection& c, const FichaPreco& f);
Moeda valorClinicoDaFicha(zk::data::Connection& c, const FichaPreco& f);
// The record as loaded, for the optimistic check: its VALOR_EXAME_CLINICO
// and its rows of altered values.
struct FichaCarregada {
    QVariantMap ficha;
    zk::data::LoadedList valores;
};
FichaCarregada carregaFicha(zk::data::Connection& c, const FichaPreco& f);

// Stores every row (inserted or updated) and the clinical value in one
// transaction: an error leaves nothing stored. A value Moeda::recusa refuses
// (negative, beyond the column) is refused before anything is written;
// another desk's change of the record's value or of any of its altered values
// since `carregada` throws zk::ConflictError.
void gravaValoresAlterados(zk::data::Connection& c, const FichaPreco& f, const std::vector<ValorExame>& valores,
    Moeda valorClinico, const FichaCarregada& carregada);

} // namespace Faturamento
