/*
 * Sizes the SESMT from a fixed table and then lays the client's stored figures over it. A pure
 * lookup by head count and risk grade gives the base, a query on CLIENTE gives the overrides, and
 * dimensiona joins the two. The override order (technicians, engineers, assistants, nurses,
 * physicians) is shared by the SELECT and by the pointer array in ajusta, so a change to one needs
 * the same change in the other.
 */
#include "documents/TabelaSESMT.h"

#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace SESMT {

namespace {

// ---- The SESMT table (professionals by employee band and risk grade) ----
// One row per band and grade; a band or grade missing here gives all "0".
struct Linha {
    int de;
    int ate; // 0: no upper end
    int grau;
    const char* tecnicos;
    const char* engenheiros;
    const char* auxiliares;
    const char* enfermeiros;
    const char* medicos;
};
// Bands of the same grade must not overlap: the lookup does not stop at the first match, so a
// second matching row would write over the first.
const Linha kTabela[] = {
    { 50, 100, 4, "1", "", "", "", "" },
    { 101, 250, 3, "1", "", "", "", "" },
    { 101, 250, 4, "2", "1*", "", "", "1*" },
    { 251, 500, 3, "2", "", "", "", "" },
    { 251, 500, 4, "3", "1*", "", "", "1*" },
    { 501, 1000, 1, "1", "", "", "", "" },
    { 501, 1000, 2, "1", "", "", "", "" },
    { 501, 1000, 3, "3", "1*", "", "", "1*" },
    { 501, 1000, 4, "4", "1", "1", "", "1" },
    { 1001, 2000, 1, "1", "", "", "", "1*" },
    { 1001, 2000, 2, "1", "1*", "1", "", "1*" },
    { 1001, 2000, 3, "4", "1", "1", "", "1" },
    { 1001, 2000, 4, "5", "1", "1", "", "1" },
    { 2001, 3500, 1, "1", "1*", "1", "", "1*" },
    { 2001, 3500, 2, "2", "1", "1", "", "1" },
    { 2001, 3500, 3, "6", "1", "2", "", "1" },
    { 2001, 3500, 4, "8", "2", "2", "", "2" },
    { 3501, 5000, 1, "2", "1", "1", "1*", "1" },
    { 3501, 5000, 2, "5", "1", "1", "1", "1" },
    { 3501, 5000, 3, "8", "2", "1", "1", "2" },
    { 3501, 5000, 4, "10", "3", "1", "1", "3" },
    { 5001, 0, 1, "1", "1*", "1", "", "1*" },
    { 5001, 0, 2, "1", "1*", "1", "", "1" },
    { 5001, 0, 3, "3", "1", "1", "", "1" },
    { 5001, 0, 4, "3**", "1**", "1**", "", "1**" },
};

void poe(QString& campo, const char* valor)
{
    // An empty cell keeps the "0" the field starts with, which is why the table can leave cells
    // blank.
    if (*valor)
        campo = QString::fromLatin1(valor);
}

} // namespace

Dimensionamento tabela(int totalEmp, int grauRisco)
{
    Dimensionamento d;
    for (const Linha& l : kTabela) {
        // With 120 employees and grade 3 only the 101 to 250 row of grade 3 passes, giving
        // technicians "1" and "0" for the rest. From 5001 up, ate is 0 and the upper test is
        // skipped.
        if (l.grau != grauRisco || totalEmp < l.de || (l.ate > 0 && totalEmp > l.ate))
            continue;
        poe(d.tecnicos, l.tecnicos);
        poe(d.engenheiros, l.engenheiros);
        poe(d.auxiliaresEnfermagem, l.auxiliares);
        poe(d.enfermeiros, l.enfermeiros);
        poe(d.medicos, l.medicos);
    }
    return d;
}

Dimensionamento ajusta(Dimensionamento d, const Ajustes& a)
{
    QString* campos[] = { &d.tecnicos, &d.engenheiros, &d.auxiliaresEnfermagem, &d.enfermeiros, &d.medicos };
    // A stored "0" is not empty, so it does replace the table's figure.
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i].isEmpty())
            *campos[i] = a[i];
    return d;
}

Ajustes ajustesCliente(zk::data::Connection& c, int idCliente)
{
    Ajustes a;
    const auto l = Sql::rows(c,
        QStringLiteral("SELECT SESMT_QTD_TEC_SEG_TRAB, SESMT_QTD_ENG_SEG_TRAB, SESMT_QTD_AUX_ENF_TRAB, "
                       "SESMT_QTD_ENF_TRAB, SESMT_QTD_MED_TRAB FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    // Without a client row all five stay empty, and a NULL column also reads as empty, so the
    // table's figure stands.
    if (!l.empty())
        for (int i = 0; i < 5; ++i)
            a[size_t(i)] = l.front().value(i).toString();
    return a;
}

Dimensionamento dimensiona(zk::data::Connection& c, int idCliente, int totalEmp, int grauRisco)
{
    return ajusta(tabela(totalEmp, grauRisco), ajustesCliente(c, idCliente));
}

int grauRiscoCliente(zk::data::Connection& c, int idCliente)
{
    return Sql::value(c,
        QStringLiteral("SELECT n.RISCO FROM CLIENTE k JOIN CNAE n ON n.CODIGO = k.CNAE WHERE k.ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } })
        .toInt();
}

} // namespace SESMT
