/*
 * Gathers what the LTCAT report assistant needs: it checks the choices, reads the function rows
 * and report texts, offers the responsibles and legal basis, and stores what was chosen. funcoes
 * and laudos read through the same join, keep only the ticked sector-and-function pairs and sort
 * with the same helper, so both lists follow one order. The remembered ids are resolved against
 * the current rows, with the first entry as the fallback. The two writing functions each run in
 * their own transaction and differ in how they report a failure.
 */
#include "ltcat_ppp/AssistenteLtcat.h"

#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace AssistenteLtcat {

namespace {

// A pair that is absent from the list counts as unticked; if it occurs twice, one ticked entry is
// enough.
bool marcado(const QList<Par>& pares, int setor, int funcao)
{
    return std::any_of(pares.cbegin(), pares.cend(),
        [&](const Par& p) { return p.marcado && p.idSetor == setor && p.idFuncao == funcao; });
}

// Shared by funcoes and laudos, which both bind :C and :L. The left joins keep an LTCAT function
// whose client function or sector row is missing; its names then come back null.
const QString kJuncao = QStringLiteral(
    "FROM LTCAT L JOIN LTCAT_FUNCOES F ON F.ID_LTCAT = L.ID_LTCAT LEFT JOIN CLIENTE_FUNCAO CF ON CF.ID_CLIENTE = "
    "F.ID_CLIENTE AND CF.CODIGO = F.ID_FUNCAO LEFT JOIN CLIENTE_SETOR CS ON CS.ID_CLIENTE = F.ID_CLIENTE AND "
    "CS.CODIGO = F.ID_SETOR WHERE L.ID_CLIENTE = :C AND L.ID_LTCAT = :L");

bool vazio(const QVariant& v)
{
    // A column may arrive as bytes or as text, and each is tested in its own form; one holding
    // only white space is blank too.
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray().trimmed().isEmpty() : v.toString().trimmed().isEmpty();
}

// The accessors let the map rows of funcoes and the Laudo entries share one ordering. The sector
// decides and the description is compared only on a tie; the sort is stable, so full ties stay as
// the query returned them.
template <class T> void ordena(QList<T>& l, auto setor, auto descricao)
{
    std::stable_sort(l.begin(), l.end(), [&](const T& a, const T& b) {
        const int s = Geral::ComparaTexto(setor(a), setor(b));
        return s != 0 ? s < 0 : Geral::MenorTexto(descricao(a), descricao(b));
    });
}

} // namespace

void valida(const QList<Par>& pares, unsigned opcoes)
{
    if (std::none_of(pares.cbegin(), pares.cend(), [](const Par& p) { return p.marcado; }))
        throw zk::ValidationError(QStringLiteral("Não existem funções selecionadas."));
    // One of the three bits is enough: Capa with Resumo is 5 and passes, while a value with none
    // of them, such as 8, is refused.
    if ((opcoes & (Capa | Formatacao | Resumo)) == 0)
        throw zk::ValidationError(QStringLiteral("Favor checar pelo menos uma opção de impressão."));
}

QList<QVariantMap> funcoes(zk::data::Connection& c, int idCliente, int idLtcat, const QList<Par>& pares)
{
    // The query reads all the functions of the LTCAT; the ticks are applied row by row afterwards.
    // The sector name is aliased because both joined tables have a DESCRICAO, and the second would
    // replace the first in the map, which is keyed by column name.
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT L.ID_CLIENTE, L.ID_LTCAT, L.ANO_BASE, L.RESUMO_PORC_SAL_MIN, L.RESUMO_PORC_SAL_BASE, "
                       "L.RESUMO_FUND_LEGAL_PERC, F.ID_FUNCAO, F.ID_SETOR, F.DT_VISITA, F.OBJETIVO, "
                       "F.IDENTIFICACAO_LOCAL_TRABALHO, F.METODOLOGIA_OPCAO, F.METODOLOGIA_DESCRICAO, F.OBS, "
                       "F.CONCLUSAO_EXPOSTO, F.LTCAT_PERTENCE_ANEXOIV, F.CONCLUSAO_CARACTERIZANDO, "
                       "F.CONCLUSAO_DIREITO, F.CONCLUSAO_PORCENTO_ADICIONAL, F.INSALUBRIDADE, F.PERICULOSIDADE, "
                       "F.GRAU_INSALUBRIDADE, F.GRAU_PERICULOSIDADE, F.GRAU_APOSENTADORIA_ESPECIAL, "
                       "F.GRAU_APOSENTADORIA_ESP_ANOS, F.ACORDO_ESPECIAL, F.ACORDO_PORCENTAGEM, "
                       "F.ACORDO_NOME_FUNDAMENTO, F.FOTO1, F.FOTO2, F.FOTO1_TITULO, F.FOTO2_TITULO, F.DADOS_LAUDO, "
                       "F.PARECER, CF.CODIGO, CF.DESCRICAO, CF.ATIVIDADES_DESENVOLVIDAS, CF.DESATIVADA, CF.CBO, "
                       "CS.DESCRICAO AS DESC_SETOR, F.ANEXO_IV, F.INFORM_COMPLEM, F.JORNADA_TRABALHO, "
                       "F.AVALIACOES, F.METODOLOGIA_QUALITATIVA ")
            + kJuncao + QStringLiteral(" ORDER BY CF.DESCRICAO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("L"), idLtcat } });
    QList<QVariantMap> r;
    for (const QSqlRecord& l : linhas) {
        if (!marcado(pares, l.value(QStringLiteral("ID_SETOR")).toInt(), l.value(QStringLiteral("ID_FUNCAO")).toInt()))
            continue;
        QVariantMap m;
        for (int i = 0; i < l.count(); ++i)
            m.insert(l.fieldName(i), l.value(i));
        // take moves the value to its new key, so the row no longer answers to ANEXO_IV, nor to
        // INFORM_COMPLEM after the next line.
        m.insert(QStringLiteral("mAnexoIV"), m.take(QStringLiteral("ANEXO_IV")));
        m.insert(QStringLiteral("INFORM_COMPL_APOSENT"), m.take(QStringLiteral("INFORM_COMPLEM")));
        for (const char* col : { "JORNADA_TRABALHO", "AVALIACOES", "METODOLOGIA_QUALITATIVA" })
            if (vazio(m.value(QString::fromLatin1(col))))
                m.insert(QString::fromLatin1(col), QStringLiteral("."));
        // The function name followed directly by the sector name: "SOLDADOR" in "OFICINA" gives
        // "SOLDADOROFICINA".
        m.insert(QStringLiteral("Chave"),
            m.value(QStringLiteral("DESCRICAO")).toString() + m.value(QStringLiteral("DESC_SETOR")).toString());
        r.append(m);
    }
    ordena(
        r, [](const QVariantMap& m) { return m.value(QStringLiteral("DESC_SETOR")).toString(); },
        [](const QVariantMap& m) { return m.value(QStringLiteral("DESCRICAO")).toString(); });
    return r;
}

QList<Laudo> laudos(zk::data::Connection& c, int idCliente, int idLtcat, const QList<Par>& pares)
{
    QList<Laudo> r;
    // The columns are read by position here, since the function and sector descriptions have the
    // same name; changing the select list means changing the indexes below.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT F.ID_SETOR, F.ID_FUNCAO, CF.DESCRICAO, CS.DESCRICAO, F.FOTO1, F.DADOS_LAUDO ")
                 + kJuncao,
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("L"), idLtcat } })) {
        // An unticked function's text stays out of the report like its page.
        if (!marcado(pares, l.value(0).toInt(), l.value(1).toInt()) || l.value(4).toByteArray().isEmpty())
            continue;
        r.append({ l.value(0).toInt(), l.value(1).toInt(), l.value(2).toString(), l.value(3).toString(),
            l.value(4).toByteArray(), l.value(5).toString() });
    }
    ordena(
        r, [](const Laudo& x) { return x.descSetor; }, [](const Laudo& x) { return x.descricao; });
    return r;
}

QString Responsavel::titulo() const
{
    // Every type other than "M" takes the engineer's title, and registro splits the same way.
    return tipo == QLatin1String("M") ? QStringLiteral("Médico do Trabalho")
                                      : QStringLiteral("Engº. de Segurança do Trabalho");
}

QString Responsavel::registro() const
{
    if (tipo != QLatin1String("M"))
        return QStringLiteral("CREA: ") + crm;
    QString t = QStringLiteral("CRM: ") + crm;
    // The MTb part is added only when it has content, so a physician without it prints just "CRM:
    // 123".
    if (!regMtb.trimmed().isEmpty())
        t += QStringLiteral(" Registro MTb: ") + regMtb;
    return t;
}

QList<Responsavel> responsaveis(zk::data::Connection& c)
{
    QList<Responsavel> r;
    // A null INATIVO counts as active. ID_MEDICO settles equal names, so positions in the list do
    // not shift between calls.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_MEDICO, NOME, TIPO, CRM, REG_MTB FROM MEDICO WHERE COALESCE(INATIVO, 0) <> 1 "
                            "AND TIPO IN ('E', 'M') ORDER BY NOME, ID_MEDICO")))
        r.append({ l.value(0).toInt(), l.value(1).toString(), l.value(2).toString().trimmed(), l.value(3).toString(),
            l.value(4).toString() });
    return r;
}

int indiceGuardado(const QList<Responsavel>& lista, int idGuardado)
{
    // With the ids 4 and 9 in the list, 9 gives index 1 and an unknown 7 falls back to index 0.
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i).id == idGuardado)
            return i;
    return lista.isEmpty() ? -1 : 0;
}

int fundamentoGuardado(zk::data::Connection& c, int idGuardado)
{
    const auto l
        = Sql::rows(c, QStringLiteral("SELECT ID_FUNDAMENTO FROM LTCAT_FUNDAMENTO ORDER BY DESCRICAO, ID_FUNDAMENTO"));
    for (const QSqlRecord& r : l)
        if (r.value(0).toInt() == idGuardado)
            return idGuardado;
    // Unlike indiceGuardado this returns an id, not a position, so 0 stands for an empty table.
    return l.empty() ? 0 : l.front().value(0).toInt();
}

int configuracaoTextoPadrao(zk::data::Connection& c, int idEmpresa)
{
    // MIN over no rows still returns one row holding NULL, which toInt turns into 0.
    return Sql::value(c,
        QStringLiteral("SELECT MIN(ID_CONFIGURACAO) FROM CONFIGURACAO_ANA_GLOBAL_PPRA WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } })
        .toInt();
}

void gravaParametros(zk::data::Connection& c, int idEmpresa, int idUsuario, int idResponsavel, int idFundamento)
{
    try {
        zk::data::Transaction t(c);
        const int n = Sql::execAffected(c,
            QStringLiteral("UPDATE PARAMETROS SET LTCAT_RESPONSAVEL = :R, LTCAT_FUNDAMENTO = :F WHERE ID_EMPRESA = "
                           ":E AND ID_USUARIO = :U"),
            { { QStringLiteral("R"), idResponsavel > 0 ? QVariant(idResponsavel) : QVariant() },
                { QStringLiteral("F"), idFundamento > 0 ? QVariant(idFundamento) : QVariant() },
                { QStringLiteral("E"), idEmpresa }, { QStringLiteral("U"), idUsuario } });
        // Without the operator's row nothing would be remembered.
        if (n != 1)
            throw zk::Error(QStringLiteral("Ocorreram erros ao gravar parametros."));
        // Reached only when exactly one row was updated; the throw above leaves the block before
        // anything is committed.
        t.commit();
    } catch (const zk::DbError& e) {
        // The user sees the same message as for a missing row, with the database's own text passed
        // along as detail.
        throw zk::Error(QStringLiteral("Ocorreram erros ao gravar parametros."), e.fullText());
    }
}

bool gravaMostrarTextoPadrao(zk::data::Connection& c, bool mostrar)
{
    try {
        zk::data::Transaction t(c);
        // There is no WHERE, so every row of PARAMETROS_GERAIS gets the value. The affected rows
        // are not counted: an empty table also reports success.
        Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_TEXTO_PADRAO_LTCAT = :V"),
            { { QStringLiteral("V"), mostrar ? 1 : 0 } });
        t.commit();
        return true;
    } catch (const zk::DbError&) {
        return false;
    }
}

} // namespace AssistenteLtcat
