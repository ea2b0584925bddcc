// The dismissal mark derived from the records, one rule for its three
// callers (the editor's closing and reopening, the record list's readmission
// adjustment, the registry's dismissal-state adjustment): a table of record
// sequences run through each of them over a real database.
#include "core/MarcaDemissao.h"
#include "medical_record/FichasEmpregado.h"
#include "registry/employees/Demissao.h"
#include "registry/employees/LoteEmpregados.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <functional>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// The record dates rise from d1 to d3. kSemExame is later than all of them and has a time of day,
// so a dismissal date taken from it can't be confused with one taken from a record, which is at
// midnight.
const QDate d1(2023, 2, 1), d2(2024, 3, 4), d3(2025, 5, 6);
const QDateTime kSemExame(QDate(2025, 8, 9), QTime(10, 11, 12));

// data is left empty for "semExame", whose moment is kSemExame.
struct Passo {
    const char* tipo; // a record of this type on `data`; "semExame": dismissal without exam;
                      // "readmite": cancel with readmission on `data`
    QDate data;
};

struct Caso {
    const char* nome;
    QVector<Passo> passos;
    bool demitido;
    QDateTime dataDemissao; // invalid: none
};

// The steps run in the order listed. In the third case the type 6 record on d3 comes after the
// type 4 record on d2, and the employee must stay dismissed with d2 at midnight, so a later record
// does not by itself lift the dismissal.
const Caso kCasos[] = {
    { "dismissed without exam, older periodic record", { { "1", d1 }, { "semExame", {} } }, true, kSemExame },
    { "dismissed without exam, no record", { { "semExame", {} } }, true, kSemExame },
    { "dismissal record, later walk-in record", { { "0", d1 }, { "4", d2 }, { "6", d3 } }, true,
        QDateTime(d2, QTime(0, 0)) },
    { "admission, dismissal record", { { "0", d1 }, { "4", d2 } }, true, QDateTime(d2, QTime(0, 0)) },
    { "a single dismissal record", { { "4", d2 } }, true, QDateTime(d2, QTime(0, 0)) },
    { "periodic only stays active", { { "0", d1 }, { "1", d2 } }, false, {} },
    { "cancel with readmission after the dismissal record", { { "0", d1 }, { "4", d2 }, { "readmite", d3 } }, false,
        QDateTime(d2, QTime(0, 0)) },
};

using Chamador = std::function<void(zk::data::Connection&, int cliente, int empregado)>;
// The three signatures are brought to one shape. The registry adjustment takes the client alone
// and drops the employee, so it works on the client as a whole.
const std::pair<const char*, Chamador> kChamadores[] = {
    { "editor", [](zk::data::Connection& c, int cl, int e) { Geral::AjustaMarcaDemissao(c, cl, e); } },
    { "record list", [](zk::data::Connection& c, int cl, int e) { FichasEmpregado::AjustaReadmitidos(c, cl, e); } },
    { "registry adjustment", [](zk::data::Connection& c, int cl, int) { LoteEmpregados::AjustaCadastro(c, cl); } },
};

class MarcaDemissaoTest : public zktest::DbTest { };

} // namespace

TEST_F(MarcaDemissaoTest, UmaRegraParaOsTresChamadores)
{
    const int cliente = zktest::makeClient(db());
    const Demissao::Operador op { 1, 1, QStringLiteral("10.0.0.1"), kSemExame };
    // Seven cases through three callers make 21 employees, all under one client.
    for (const Caso& k : kCasos)
        for (const auto& [chamador, ajusta] : kChamadores) {
            // A new employee for each pair, so that what one caller wrote can't make the next one
            // pass.
            const int e = zktest::makeEmployee(db(), cliente);
            for (const Passo& p : k.passos) {
                const QString tipo = QString::fromLatin1(p.tipo);
                if (tipo == u"semExame")
                    Demissao::demiteSemExame(db(), cliente, e, kSemExame);
                else if (tipo == u"readmite") {
                    // As the dismissal record's saving left him.
                    Sql::exec(db(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S' WHERE CODIGO = :E"),
                        { { QStringLiteral("E"), e } });
                    Demissao::cancela(db(), cliente, e, Demissao::Readmissao, p.data, op, QStringLiteral("X"));
                } else
                    zktest::makeRecord(
                        db(), e, { { "ID_CLIENTE", cliente }, { "TIPO_EXAME", tipo }, { "DATA_EXAME", p.data } });
            }
            // Runs once, after all the steps, so the mark is derived from the complete sequence.
            ajusta(db(), cliente, e);
            const auto r
                = Sql::rows(db(), QStringLiteral("SELECT DEMITIDO, DATA_DEMISSAO FROM EMPREGADO WHERE CODIGO = :E"),
                    { { QStringLiteral("E"), e } });
            // Any value other than S counts as active, null included, and padding around the
            // letter is ignored.
            EXPECT_EQ(r.front().value(0).toString().trimmed() == u"S", k.demitido) << k.nome << " / " << chamador;
            // The date is compared for dismissed employees alone; for the active cases the mark
            // decides.
            if (k.demitido) {
                EXPECT_EQ(r.front().value(1).toDateTime(), k.dataDemissao) << k.nome << " / " << chamador;
            }
        }
}
