/*
 * Loads, checks and saves the assessment of one harmful agent within a group, and keeps the
 * protective equipment linked to it. carregaAgente returns the values for editing together with a
 * raw copy of the same columns. gravaAgente takes both back, normalises and validates the values,
 * and updates the row only if it still matches the copy. Equipment links are added and removed one
 * at a time, each in its own transaction. The scope id and code together identify the agent
 * throughout.
 */
#include "esocial/AgenteS2240.h"

#include "esocial/EventosESocial.h"
#include "esocial/LeiturasESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace eSocial {

using zk::data::Params;
using zk::data::Sql::exec;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

const QString kTabela = QStringLiteral("ESCOPO_TABELA24_AGE_NOC");
// These are the same 16 columns that gravaAgente writes. A column added to the update belongs here
// as well, or a change made to it by someone else would go unnoticed.
const QStringList kColunas { QStringLiteral("TIPO_AVALIACAO"), QStringLiteral("TECNICA_UTILIZADA"),
    QStringLiteral("INTENSIDADE_CONCENTRACAO"), QStringLiteral("LIMITE_TOLERANCIA"), QStringLiteral("UNIDADE_MEDIDA"),
    QStringLiteral("EPC_UTILIZA"), QStringLiteral("EPC_EFICAZ"), QStringLiteral("EPI_UTILIZA"),
    QStringLiteral("EPI_EFICAZ"), QStringLiteral("EPICOMPL_MEDPROTECAO"), QStringLiteral("EPICOMPL_CONDFUNCTO"),
    QStringLiteral("EPICOMPL_USOININT"), QStringLiteral("EPICOMPL_PRZVALID"), QStringLiteral("EPICOMPL_PERIODICTROCA"),
    QStringLiteral("EPICOMPL_HIGIENIZACAO"), QStringLiteral("NRPROCJUD") };

// Names the row for both the unchanged check and the update, so the two cannot drift apart.
QVariantMap chave(int idEscopo, int idCodigo)
{
    return { { QStringLiteral("ID_ESCOPO"), idEscopo }, { QStringLiteral("ID_CODIGO"), idCodigo } };
}

// Turns NULL into 0, so a value never filled in looks like 0 to the validation and is saved back
// as 0.
double numero(const QSqlRecord& r, const char* campo)
{
    const QVariant v = r.value(QLatin1String(campo));
    return v.isNull() ? 0.0 : v.toDouble();
}

// Stores an empty text as a NULL of string type. Text made only of spaces is not empty and is kept
// as it is.
QVariant texto(const QString& t)
{
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

// Refuses an unanswered question with a ValidationError that carries the column name, so the
// caller can tell which field it concerns. Spaces count as an answer, because nothing is trimmed.
void exige(const QString& resposta, const char* mensagem, const char* campo)
{
    if (resposta.isEmpty())
        throw zk::ValidationError(QString::fromUtf8(mensagem), QString::fromLatin1(campo));
}

} // namespace

// Reads the agent with its group, then the sector's description and the names of the group's
// functions. It throws when the agent or its group is gone, so a returned result always stands for
// an existing row.
AgenteCarregado carregaAgente(zk::data::Connection& c, int idEscopo, int idCodigo)
{
    AgenteCarregado a;
    // The agent catalogue is joined with LEFT JOIN, so an agent without an entry under company 1
    // still loads and only lacks its CODIGO_ESOCIAL.
    const auto rs = rows(c,
        QStringLiteral("SELECT A.*, G.ID_CLIENTE, G.ID_SETOR, AG.CODIGO_ESOCIAL FROM ESCOPO_TABELA24_AGE_NOC A JOIN "
                       "ESCOPO_PCMSO G ON G.ID_ESCOPO = A.ID_ESCOPO LEFT JOIN AGENTE AG ON AG.ID_EMPRESA = 1 AND "
                       "AG.ID_AGENTE = A.ID_FATOR_RISCO_TAB_25 WHERE A.ID_ESCOPO = :E AND A.ID_CODIGO = :C"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("C"), idCodigo } });
    if (rs.empty())
        throw zk::Error(QStringLiteral("O agente nocivo não existe mais neste grupo."));
    const QSqlRecord& r = rs.front();
    AvaliacaoAgente& v = a.avaliacao;
    v.tipoAvaliacao = textoDe(r, "TIPO_AVALIACAO");
    v.tecnica = textoDe(r, "TECNICA_UTILIZADA");
    v.intensidade = numero(r, "INTENSIDADE_CONCENTRACAO");
    v.limite = numero(r, "LIMITE_TOLERANCIA");
    v.unidade = textoDe(r, "UNIDADE_MEDIDA");
    v.epcUtiliza = textoDe(r, "EPC_UTILIZA");
    v.epcEficaz = textoDe(r, "EPC_EFICAZ");
    v.epiUtiliza = textoDe(r, "EPI_UTILIZA");
    v.epiEficaz = textoDe(r, "EPI_EFICAZ");
    v.medProtecao = textoDe(r, "EPICOMPL_MEDPROTECAO");
    v.condFuncto = textoDe(r, "EPICOMPL_CONDFUNCTO");
    v.usoInint = textoDe(r, "EPICOMPL_USOININT");
    v.przValid = textoDe(r, "EPICOMPL_PRZVALID");
    v.periodicTroca = textoDe(r, "EPICOMPL_PERIODICTROCA");
    v.higienizacao = textoDe(r, "EPICOMPL_HIGIENIZACAO");
    v.nrProcJud = textoDe(r, "NRPROCJUD");
    // Copies the raw column values from the same read. They must not come from the converted
    // fields above, where NULL and 0 are no longer distinct.
    for (const QString& col : kColunas)
        a.carregado.insert(col, r.value(col));
    a.idAgente = inteiroDe(r, "ID_FATOR_RISCO_TAB_25");
    a.codigoTabela24 = textoDe(r, "COD_ESOCIALTABELA24");
    a.codigoTabela23 = textoDe(r, "CODIGO_ESOCIAL");
    const int cliente = inteiroDe(r, "ID_CLIENTE");
    a.setor = descricaoSetor(c, cliente, inteiroDe(r, "ID_SETOR"));
    // The functions are looked up under the group's client, because the link table holds only the
    // function's code, and come in alphabetical order.
    for (const QSqlRecord& f : rows(c,
             QStringLiteral("SELECT F.DESCRICAO FROM ESCOPO_FUNCOES E JOIN CLIENTE_FUNCAO F ON F.ID_CLIENTE = :CLI AND "
                            "F.CODIGO = E.ID_FUNCAO WHERE E.ID_ESCOPO = :E ORDER BY F.DESCRICAO"),
             { { QStringLiteral("CLI"), cliente }, { QStringLiteral("E"), idEscopo } }))
        a.funcoes << textoDe(f, "DESCRICAO");
    return a;
}

// The position in the list is the unit's code: entry 4 is "4 - Decibel (A)". Entries must stay in
// order without gaps from 0 to 30, and a longer list needs the limit in indiceUnidade raised too.
const QStringList& unidadesMedida()
{
    static const QStringList u { QStringLiteral(" 0 - Não Informado"), QStringLiteral(" 1 - Dose diária de ruído"),
        QStringLiteral(" 2 - Decibel linear (dB (linear))"), QStringLiteral(" 3 - Decibel (C) (dB(C))"),
        QStringLiteral(" 4 - Decibel (A) (dB(A))"), QStringLiteral(" 5 - metro por segundo ao quadrado (m/s2)"),
        QStringLiteral(" 6 - metro por segundo elevado a 1,75 (m/s1,75)"),
        QStringLiteral(" 7 - parte de vapor ou gás por milhão de partes de ar contaminado (ppm)"),
        QStringLiteral(" 8 - miligrama por metro cúbico de ar (mg/m3)"),
        QStringLiteral(" 9 - fibra por centímetro cúbico (f/cm3)"), QStringLiteral("10 - grau Celsius (ºC)"),
        QStringLiteral("11 - metro por segundo (m/s)"), QStringLiteral("12 - porcentual"),
        QStringLiteral("13 - lux (lx)"), QStringLiteral("14 - unidade formadora de colônias por metro cúbico (ufc/m3)"),
        QStringLiteral("15 - dose diária"), QStringLiteral("16 - dose mensal"), QStringLiteral("17 - dose trimestral"),
        QStringLiteral("18 - dose anual"), QStringLiteral("19 - watt por metro quadrado (W/m2)"),
        QStringLiteral("20 - ampère por metro (A/m)"), QStringLiteral("21 - militesla (mT)"),
        QStringLiteral("22 - microtesla (μT)"), QStringLiteral("23 - miliampère (mA)"),
        QStringLiteral("24 - quilovolt por metro (kV/m)"), QStringLiteral("25 - volt por metro (V/m)"),
        QStringLiteral("26 - joule por metro quadrado (J/m2)"),
        QStringLiteral("27 - milijoule por centímetro quadrado (mJ/cm2)"), QStringLiteral("28 - milisievert (mSv)"),
        QStringLiteral("29 - milhão de partículas por decímetro cúbico (mppdc)"),
        QStringLiteral("30 - umidade relativa do ar (UR (%))") };
    return u;
}

// Turns a stored unit code into a position in unidadesMedida. Spaces around it are ignored, so "
// 7" gives 7, while "31", "-1", an empty text or anything not a whole number gives 0, the entry
// for "not informed".
int indiceUnidade(const QString& unidade)
{
    bool ok = false;
    const int n = unidade.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 30 ? n : 0;
}

// Checks the answers in a fixed order and throws at the first one that fails. It also changes its
// argument, setting fields that do not apply to fixed values, so the caller must save the object
// it passed in and not an earlier copy.
void validaAgente(AvaliacaoAgente& a, const QString& codigoTabela24)
{
    if (a.tipoAvaliacao != u"1" && a.tipoAvaliacao != u"2")
        throw zk::ValidationError(
            QStringLiteral("Favor informar o tipo de avaliação \"1-Quantitativa ou 2-Qualitativa\"."),
            QStringLiteral("TIPO_AVALIACAO"));
    // A qualitative assessment has no measurement, so whatever was typed is dropped: a technique
    // with intensity 85 and limit 80 ends as empty, 0 and 0, with unit "0".
    if (a.tipoAvaliacao == u"2") {
        a.tecnica.clear();
        a.intensidade = 0;
        a.limite = 0;
        a.unidade = QStringLiteral("0");
    } else {
        // A quantitative assessment needs both an intensity above 0 and a technique that is more
        // than spaces.
        if (a.intensidade <= 0 || a.tecnica.trimmed().isEmpty())
            throw zk::ValidationError(
                QStringLiteral(
                    "Você preencheu o Campo Tipo de Avaliação como \"Quantitativa\",\rfaz-se necessário "
                    "preencher todos os campos abaixo:\r   - Técnica Utilizada                             \r   - "
                    "Intensidade de Concentração                   "),
                QStringLiteral("TECNICA_UTILIZADA"));
        // Only these two codes demand a limit above 0; for the others a limit of 0 passes.
        if ((codigoTabela24 == u"01.18.001" || codigoTabela24 == u"02.01.014") && a.limite <= 0)
            throw zk::ValidationError(
                QStringLiteral(
                    "Você preencheu o Campo Tipo de Avaliação como \"Quantitativa\".\rO código do eSocial desse "
                    "Fator de Risco pertence ao grupo:\r01.18.001 (Sílica Livre) ou \r02.01.014 (Trabalhos com "
                    "exposição ao calor acima dos limites de tolerância estabelecidos na NR-15, da Portaria "
                    "3.214, de 1978).\rO Preenchimento do campo \"Limite de Tolerância\", é obrigatório."),
                QStringLiteral("LIMITE_TOLERANCIA"));
        // The intensity is already above 0 at this point, so each quantitative assessment needs a
        // unit. The code "0" counts as filled in.
        if ((a.intensidade > 0 || a.limite > 0) && a.unidade.trimmed().isEmpty())
            throw zk::ValidationError(QStringLiteral("Favor preencher o campo \"Dose ou Unidade de Medida\"."),
                QStringLiteral("UNIDADE_MEDIDA"));
    }
    exige(a.epcUtiliza, "Você deve informar se o empregador implementa medidas de proteção coletiva (EPC).",
        "EPC_UTILIZA");
    // The answer is demanded first and adjusted afterwards: unless EPC use is "2", effectiveness
    // becomes "N". With "1" and "S", the row is saved as "1" and "N"; with "1" and no answer, it
    // is refused.
    exige(a.epcEficaz, "Favor informar se os EPCs são eficazes.", "EPC_EFICAZ");
    if (a.epcUtiliza != u"2")
        a.epcEficaz = QStringLiteral("N");
    // From here on the equipment questions are all required, whatever was answered about EPI use.
    exige(a.epiUtiliza, "Favor informar se utiliza EPI.", "EPI_UTILIZA");
    exige(a.epiEficaz, "Favor informar se o EPI é eficaz.", "EPI_EFICAZ");
    exige(a.medProtecao, "Favor informar se foi tentada a implementação das medidas de proteção coletiva.",
        "EPICOMPL_MEDPROTECAO");
    exige(a.condFuncto, "Favor informar se foram observadas as condições de funcionamento.", "EPICOMPL_CONDFUNCTO");
    exige(a.usoInint, "Favor informar se foi observado o uso ininterrupto", "EPICOMPL_USOININT");
    exige(a.przValid, "Favor informar se foi observado o prazo de validade do CA.", "EPICOMPL_PRZVALID");
    exige(a.periodicTroca, "Favor informar se foi observada a periodicidade de troca..", "EPICOMPL_PERIODICTROCA");
    exige(a.higienizacao, "Favor informar se foi observada a higienização.", "EPICOMPL_HIGIENIZACAO");
}

// Takes the assessment by value, because validaAgente may change it and the caller's object should
// keep what was typed. The Table 24 code is used only for validation and is not written. The
// commit is reached only when validation, the unchanged check and the update have all passed.
void gravaAgente(zk::data::Connection& c, int idEscopo, int idCodigo, AvaliacaoAgente a, const QString& codigoTabela24,
    const QVariantMap& carregado)
{
    // Validation comes before the transaction, so a refused form never opens one.
    validaAgente(a, codigoTabela24);
    zk::data::Transaction t(c);
    // Compares the row with the copy from carregaAgente. It stands in the same transaction as the
    // update, so that the check and the write belong together.
    zk::data::requireUnchanged(c, kTabela, chave(idEscopo, idCodigo), carregado);
    atualiza(c, kTabela, chave(idEscopo, idCodigo),
        { { QStringLiteral("TIPO_AVALIACAO"), a.tipoAvaliacao },
            { QStringLiteral("TECNICA_UTILIZADA"), texto(a.tecnica) },
            { QStringLiteral("INTENSIDADE_CONCENTRACAO"), a.intensidade },
            { QStringLiteral("LIMITE_TOLERANCIA"), a.limite }, { QStringLiteral("UNIDADE_MEDIDA"), a.unidade },
            { QStringLiteral("EPC_UTILIZA"), a.epcUtiliza }, { QStringLiteral("EPC_EFICAZ"), a.epcEficaz },
            { QStringLiteral("EPI_UTILIZA"), a.epiUtiliza }, { QStringLiteral("EPI_EFICAZ"), a.epiEficaz },
            { QStringLiteral("EPICOMPL_MEDPROTECAO"), a.medProtecao },
            { QStringLiteral("EPICOMPL_CONDFUNCTO"), a.condFuncto },
            { QStringLiteral("EPICOMPL_USOININT"), a.usoInint }, { QStringLiteral("EPICOMPL_PRZVALID"), a.przValid },
            { QStringLiteral("EPICOMPL_PERIODICTROCA"), a.periodicTroca },
            { QStringLiteral("EPICOMPL_HIGIENIZACAO"), a.higienizacao },
            { QStringLiteral("NRPROCJUD"), texto(a.nrProcJud) } });
    t.commit();
}

// Lists the equipment catalogue by description, with the id settling ties so that equal
// descriptions keep a steady order. A filter of spaces counts as none.
QVector<EpiCatalogo> catalogoEpi(zk::data::Connection& c, const QString& filtro)
{
    QVector<EpiCatalogo> lista;
    const QString f = filtro.trimmed();
    const QString sql = f.isEmpty()
        ? QStringLiteral("SELECT ID_EPI, CA_ESOCIAL, DESCRICAO FROM EPI ORDER BY DESCRICAO, ID_EPI")
        : QStringLiteral("SELECT ID_EPI, CA_ESOCIAL, DESCRICAO FROM EPI WHERE DESCRICAO COLLATE WIN_PTBR LIKE :F "
                         "ORDER BY DESCRICAO, ID_EPI");
    // The parameter is bound only when the chosen statement contains it. The filter matches
    // anywhere in the description: "luva" is sent as "%luva%". A % or _ typed by the user acts as
    // a wildcard as well.
    Params p;
    if (!f.isEmpty())
        p.insert(QStringLiteral("F"), QLatin1Char('%') + f + QLatin1Char('%'));
    for (const QSqlRecord& r : rows(c, sql, p))
        lista.push_back({ inteiroDe(r, "ID_EPI"), textoDe(r, "CA_ESOCIAL"), textoDe(r, "DESCRICAO") });
    return lista;
}

// Lists the equipment linked to one agent. The LEFT JOIN keeps a link whose equipment is no longer
// in the catalogue, so it can still be seen and removed.
QVector<EpiDoAgente> episDoAgente(zk::data::Connection& c, int idEscopo, int idCodigo)
{
    QVector<EpiDoAgente> lista;
    // The effectiveness flag is stored the other way round from what one might expect: 0 becomes
    // "S" and any other number "N". A link fresh from incluiEpi, stored with 0, therefore shows
    // "S".
    for (const QSqlRecord& r : rows(c,
             QStringLiteral(
                 "SELECT E.ID_CODIGO, E.EPI_ID_EPI, E.EPI_DOCAVAL, E.EPI_EFIC, P.DESCRICAO FROM "
                 "ESCOPO_TABELA24_AGE_NOC_EPI E LEFT JOIN EPI P ON P.ID_EPI = E.EPI_ID_EPI WHERE E.ID_ESCOPO = :E "
                 "AND E.ID_CODIGO = :C ORDER BY P.DESCRICAO, E.EPI_ID_EPI"),
             { { QStringLiteral("E"), idEscopo }, { QStringLiteral("C"), idCodigo } }))
        lista.push_back({ inteiroDe(r, "ID_CODIGO"), inteiroDe(r, "EPI_ID_EPI"), textoDe(r, "DESCRICAO"),
            textoDe(r, "EPI_DOCAVAL"), inteiroDe(r, "EPI_EFIC") != 0 ? QStringLiteral("N") : QStringLiteral("S") });
    return lista;
}

// Tells whether the equipment is already linked to the agent. The query selects a constant for at
// most one row, so a valid value means that a link exists.
bool epiLancado(zk::data::Connection& c, int idEscopo, int idCodigo, int idEpi)
{
    return value(c,
        QStringLiteral("SELECT FIRST 1 1 FROM ESCOPO_TABELA24_AGE_NOC_EPI WHERE ID_ESCOPO = :E AND ID_CODIGO = :C AND "
                       "EPI_ID_EPI = :P"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("C"), idCodigo }, { QStringLiteral("P"), idEpi } })
        .isValid();
}

// Links a piece of equipment to the agent and refuses a second link to the same one. The check
// runs inside the transaction of the insert, and a refusal leaves before the commit with nothing
// written. The text in `ca` is stored in the link itself, so later changes to the catalogue do not
// alter it here.
void incluiEpi(zk::data::Connection& c, int idEscopo, int idCodigo, int idEpi, const QString& ca)
{
    zk::data::Transaction t(c);
    if (epiLancado(c, idEscopo, idCodigo, idEpi))
        throw zk::ValidationError(QStringLiteral("EPI Já lançado."));
    exec(c,
        QStringLiteral(
            "INSERT INTO ESCOPO_TABELA24_AGE_NOC_EPI (ID_ESCOPO, ID_CODIGO, EPI_ID_EPI, EPI_DOCAVAL, EPI_EFIC) "
            "VALUES (:E, :C, :P, :CA, 0)"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("C"), idCodigo }, { QStringLiteral("P"), idEpi },
            { QStringLiteral("CA"), ca } });
    t.commit();
}

// Removes one link and leaves the catalogue entry alone. Removing a link that does not exist
// deletes no row and raises no error.
void eliminaEpi(zk::data::Connection& c, int idEscopo, int idCodigo, int idEpi)
{
    zk::data::Transaction t(c);
    exec(c,
        QStringLiteral(
            "DELETE FROM ESCOPO_TABELA24_AGE_NOC_EPI WHERE ID_ESCOPO = :E AND ID_CODIGO = :C AND EPI_ID_EPI = :P"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("C"), idCodigo }, { QStringLiteral("P"), idEpi } });
    t.commit();
}

} // namespace eSocial
