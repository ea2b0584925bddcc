/*
 * Turns stored eSocial event rows into XML by filling a TX2 template and passing the text to a
 * converter supplied by the caller. GeracaoXML reads the template once, then for each marked event
 * re-reads the row, builds the lines with montaTX2, converts them, writes the file, reads it back
 * and stores the result in the row. montaTX2 takes plain fields from valorCampo and hands the
 * repeating blocks (exams, agents, responsibles) to the Inclui functions, which query the child
 * tables. GeraXMLRetificacao uses the same assembly but returns the bytes without touching disk or
 * row. The column names in a template must exist in the event's table, otherwise the generation
 * stops with an error.
 */
#include "esocial/GeracaoXML.h"

#include "core/Geral2.h"
#include "core/GeralDocumentos.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "esocial/EventosESocial.h"
#include "esocial/LeiturasESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlField>

#include <optional>

namespace eSocial {

using zk::data::Connection;
using zk::data::Params;
namespace Sql = zk::data::Sql;

namespace {

// The column names a template may name are checked as identifiers before
// they reach a statement; the values are looked up in the row read with
// `SELECT *`, never put into SQL.
QString tipoTX2(Evento e)
{
    // The result forms the INCLUIR and SALVAR lines that wrap the event as well as part of the
    // file name, so a new event type needs a case here before it can be generated.
    switch (e) {
    case Evento::S2220:
        return QStringLiteral("S2220");
    case Evento::S2240:
        return QStringLiteral("S2240");
    case Evento::S2210:
        return QStringLiteral("S2210");
    case Evento::S2221:
        return QStringLiteral("S2221");
    }
    return {};
}

// One value of the TX2 text: trimmed, accents reduced, no CR or LF.
QString limpa(const QString& v)
{
    // montaTX2's list is joined with CR LF, so a break left inside a value would become a TX2 line
    // of its own. The second trim removes blanks that only reach the ends once the breaks are
    // gone.
    return Geral::Remove_CRLF(Geral::RemoveAcentos(v.trimmed())).trimmed();
}
// A value written as stored: trimmed, no CR or LF.
QString semQuebras(const QString& v)
{
    // Used for the unit of measurement of an agent, the one text value of that block that must not
    // go through the accent reduction.
    return Geral::Remove_CRLF(v.trimmed()).trimmed();
}

// Goes by the type the database returned, not by the content: a date kept in a text column is not
// recognised and is written as it stands.
bool ehData(const QVariant& v)
{
    const int t = v.metaType().id();
    return t == QMetaType::QDate || t == QMetaType::QDateTime;
}

// Null and invalid dates both give an empty text, and a timestamp loses its time: 2024-03-05 14:30
// becomes 2024-03-05.
QString dataTX2(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// A number without the locale's separators, as the engine reads it.
QString numeroTX2(const QVariant& v)
{
    if (v.isNull())
        return {};
    const int t = v.metaType().id();
    if (t == QMetaType::Double || t == QMetaType::Float) {
        // Four fixed decimals, then the padding is removed: 12.5 goes from "12.5000" to "12.5".
        // The test for the point ends the loop as soon as the point is gone, so 100 goes from
        // "100.0000" to "100" and keeps its own zeros. Zero is written as "0" here, unlike in
        // decimalTX2.
        QString s = QString::number(v.toDouble(), 'f', 4);
        while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
            s.chop(1);
        return s;
    }
    return v.toString();
}

// The text of any other column.
QString textoTX2(const QVariant& v)
{
    // Null becomes an empty text, not a missing line: the field is still written as "name=" with
    // nothing after it.
    if (v.isNull())
        return {};
    if (ehData(v))
        return dataTX2(v);
    const int t = v.metaType().id();
    if (t == QMetaType::Double || t == QMetaType::Float)
        return numeroTX2(v);
    if (t == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

// The value of a field line; none when the whole line is left out.
std::optional<QString> valorCampo(
    Evento e, const QString& coluna, const QSqlRecord& r, int idGrupoESocial, Execucao execucao)
{
    // The cases run from top to bottom and the first match wins; what none of them takes falls to
    // textoTX2. The comparisons are in upper case because montaTX2 upper-cases the template's
    // column name first.
    const QVariant v = r.value(coluna);
    // An original never refers to a receipt; a rectification to the
    // receipt of the event it corrects.
    if (coluna == u"IDEEVENTO_INDRETIF")
        return execucao == Execucao::Retificacao ? QStringLiteral("2") : QStringLiteral("1");
    // The receipt comes from the column the accepted sending filled, which GeraXMLRetificacao has
    // checked to be non-empty. An original passes on to the general case below.
    if (coluna == u"IDEEVENTO_NRRECIBO" && execucao == Execucao::Retificacao)
        return textoDe(r, "MENSAGERIA_NR_RECIBO");
    // S-2240 is left out, so its own stored value is written by the general case.
    if (coluna == u"IDEEVENTO_PROCEMI" && e != Evento::S2240)
        return QStringLiteral("1");
    if (coluna == u"IDEEVENTO_VERPROC")
        return versaoProcesso();
    // Both fields come from the same document so that they cannot disagree: 14 characters give
    // type 1, 11 give type 2, and any other length leaves type and number empty.
    if (coluna == u"IDEEMPREGADOR_TPINSC" || coluna == u"IDEEMPREGADOR_NRINSC") {
        // A CNPJ may come formatted: its digits and letters are measured.
        const QString doc = Geral::NormalizaCNPJ(r.value(QStringLiteral("CNPJ_CPF")).toString().trimmed());
        if (coluna == u"IDEEMPREGADOR_TPINSC")
            return doc.size() == 14 ? QStringLiteral("1") : (doc.size() == 11 ? QStringLiteral("2") : QString());
        // A client with an eSocial group (id 1 or higher) is identified by the first eight
        // characters, so 12345678000100 becomes 12345678. Without a group, which is also the case
        // when the client row was not found, all 14 are written.
        if (doc.size() == 14)
            return idGrupoESocial < 1 ? doc : doc.left(8);
        return doc.size() == 11 ? doc : QString();
    }
    // A null counts as 0 and so gives "N".
    if (coluna == u"HOUVEAFAST" && e == Evento::S2210)
        return v.toInt() >= 1 ? QStringLiteral("S") : QStringLiteral("N");
    if (coluna == u"RESPMONIT_CPFRESP" && e == Evento::S2220) {
        const QString cpf = v.toString().trimmed();
        // The only field whose line disappears when it has no value; the others keep their line
        // with an empty value.
        if (cpf.isEmpty())
            return std::nullopt;
        return cpf;
    }
    // These two are always written as a number: null gives "0" instead of an empty value.
    if (e == Evento::S2240 && (coluna == u"INFOAMB_LOCALAMB" || coluna == u"INFOAMB_TPINSC"))
        return QString::number(v.isNull() ? 0 : v.toInt());
    return textoTX2(v);
}

QString texto(const QSqlRecord& r, const char* campo)
{
    return textoDe(r, campo);
}

// The description of an agent of the employee's group: the table-24 row
// of the group with the agent row's code, then its table-25 agent.
class DescricaoAgente {
public:
    // Only the keys are read here. The group is looked up on the first call of de(), so an event
    // whose agents need no description costs no extra query.
    DescricaoAgente(Connection& c, const QSqlRecord& evento)
        : m_c(c)
        , m_cliente(inteiroDe(evento, "ID_CLIENTE"))
        , m_empregado(inteiroDe(evento, "ID_EMPREGADO"))
    {
    }
    // `idCodigo` is the ID_CODIGO of the event's agent row, which is matched against the same
    // column of the group's table-24 rows. The group follows from the sector and function in the
    // employee's record, not from the event row.
    QString de(int idCodigo)
    {
        if (m_grupo < 0) {
            // Set before the lookup so that a missing employee or group is remembered as 0: later
            // calls then return an empty text without asking the database again.
            m_grupo = 0;
            if (const auto emp = empregadoESocial(m_c, m_cliente, m_empregado)) {
                const auto g = Geral2::GrupoPCMSOEmpregado(
                    m_c, m_cliente, inteiroDe(*emp, "CODIGO_SETOR"), inteiroDe(*emp, "CODIGO_FUNCAO"));
                if (g)
                    m_grupo = g->idEscopo;
            }
        }
        if (m_grupo <= 0)
            return {};
        return Sql::value(m_c,
            QStringLiteral("SELECT FIRST 1 A.DESCRICAO FROM ESCOPO_TABELA24_AGE_NOC T "
                           "JOIN AGENTE A ON A.ID_AGENTE = T.ID_FATOR_RISCO_TAB_25 "
                           "WHERE T.ID_ESCOPO = :G AND T.ID_CODIGO = :C"),
            { { QStringLiteral("G"), m_grupo }, { QStringLiteral("C"), idCodigo } })
            .toString();
    }

private:
    Connection& m_c;
    int m_cliente;
    int m_empregado;
    int m_grupo = -1; // not looked up yet
};

// Compares whole codes, so "01.01" does not match "01.01.001". Skipping the empty parts allows a
// list to end in an underscore, as kComLimiteTolerancia does.
bool naLista(const QString& codigo, const QString& lista)
{
    return !codigo.isEmpty() && lista.split(u'_', Qt::SkipEmptyParts).contains(codigo);
}

// Agent codes whose description is looked up and written; for any other code dscAgNoc_95 stays
// empty.
const QString kComDescricao = QStringLiteral(
    "01.01.001_01.02.001_01.03.001_01.04.001_01.05.001_01.06.001_01.07.001_01.08.001_01.09.001_01.10.001_01.12.001_"
    "01.13.001_01.14.001_01.15.001_01.16.001_01.17.001_01.18.001_05.01.001");
// Agent codes that carry a tolerance limit, and then only in a quantitative evaluation.
const QString kComLimiteTolerancia = QStringLiteral("01.18.001_02.01.014_");
// The code whose agent block ends after code and description: no evaluation, equipment or lawsuit
// lines follow it.
const QString kSemAgentes = QStringLiteral("09.01.001");

// The state columns a generation writes, compared with what was read before
// the conversion so another desk's change in between (a signature, another
// generation, whose file name differs) is never overwritten.
const QStringList kColunasGeracao = { QStringLiteral("ARQUIVO_XML"), QStringLiteral("GERADO"),
    QStringLiteral("SITUACAO"), QStringLiteral("NOME_ARQUIVO_XML_GERADO"), QStringLiteral("ASSINADO") };

// Throws instead of returning nothing, so that a file that cannot be opened is never stored in the
// row as an empty XML.
QByteArray leArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw zk::Error(QStringLiteral("Não foi possível ler o arquivo XML gerado: %1").arg(caminho), f.errorString());
    return f.readAll();
}

// A working file of the private temporary folder: no sync to disk per
// event (the row points to it only once it was read back whole).
void gravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    // The flush belongs to the check: write() may only have filled the buffer, so a full disk can
    // show up as late as here. Truncate drops the content of an earlier file with the same name.
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size() || !f.flush())
        throw zk::Error(QStringLiteral("Não foi possível gravar o arquivo XML: %1").arg(caminho), f.errorString());
}

} // namespace

// Returns the column with its brackets: "campo=[COLUNA]" gives "[COLUNA]". Without a closing
// bracket the rest of the line is returned, and without an opening one nothing. montaTX2 strips
// the brackets itself and shows the bracketed form in its error message.
QString RetornaCampoTX2(const QString& linha)
{
    const qsizetype a = linha.indexOf(u'[');
    if (a < 0)
        return {};
    const qsizetype f = linha.indexOf(u']', a);
    return f < 0 ? linha.mid(a) : linha.mid(a, f - a + 1);
}

// The counterpart of RetornaCampoTX2: the part before the bracket, so "campo=[COLUNA]" gives
// "campo=", to which the value is appended.
QString RetornaStringTX2(const QString& linha)
{
    const qsizetype a = linha.indexOf(u'[');
    return a < 0 ? QString() : linha.left(a).trimmed();
}

QString arquivoTemplateTX2(const QString& pasta, Evento e)
{
    return QDir(pasta).filePath(QStringLiteral("TX2_") + nomeEvento(e) + QStringLiteral(".TXT"));
}

QStringList leTemplateTX2(const QString& arquivo)
{
    // Text mode turns CR LF into a plain line feed, so the split leaves no CR at the line ends.
    // Blank lines stay in the list and are skipped by montaTX2.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw zk::Error(
            QStringLiteral("Modelo TX2 não encontrado: %1").arg(QDir::toNativeSeparators(arquivo)), f.errorString());
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

// Appends one block per exam in the order of ID_CODIGO. An event without exams adds nothing, not
// even an empty block.
void IncluiExameComplXML(Connection& c, int idEvento, QStringList& tx2)
{
    for (const QSqlRecord& x : Sql::rows(c,
             QStringLiteral("SELECT EXAME_DTEXM, EXAME_PROCREALIZADO, EXAME_OBSPROC, EXAME_ORDEXAME, EXAME_INDRESULT "
                            "FROM ES1_EVENTOS_S_2220_EXAMES WHERE ID_EVENTO = :E ORDER BY ID_CODIGO"),
             { { QStringLiteral("E"), idEvento } })) {
        // An order of zero or less is written as an empty value. The result below knows two
        // outcomes: 2 stays 2, and anything else is written as 1.
        const int ordem = inteiroDe(x, "EXAME_ORDEXAME");
        tx2 << QStringLiteral("INCLUIREXAME_60")
            << QStringLiteral("dtExm_21=") + dataTX2(x.value(QStringLiteral("EXAME_DTEXM")))
            << QStringLiteral("procRealizado_22=") + limpa(texto(x, "EXAME_PROCREALIZADO"))
            << QStringLiteral("obsProc_23=") + limpa(texto(x, "EXAME_OBSPROC"))
            << QStringLiteral("ordExame_25=") + (ordem > 0 ? QString::number(ordem) : QString())
            << (inteiroDe(x, "EXAME_INDRESULT") == 2 ? QStringLiteral("indResult_28=2")
                                                     : QStringLiteral("indResult_28=1"))
            << QStringLiteral("SALVAREXAME_60");
    }
}

// For measured values where zero means that there is none: null, text that is no number and zero
// all give an empty value.
QString decimalTX2(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    bool ok = false;
    const double v = valor.toDouble(&ok);
    // 0.00005 is half of the last decimal written, so a smaller amount would print as 0.0000. It
    // is treated as no value instead.
    if (!ok || qAbs(v) < 0.00005)
        return {};
    QString s = QString::number(v, 'f', 4);
    // The text still has its point here, which stops the loop: 80 goes from "80.0000" to "80." and
    // loses the point in the next step, while its own zero stays.
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

// Called only for an agent with equipment in use. Event and agent code together select the
// equipment; each item becomes a block of its own inside the agent's block.
void IncluiEPIAgeNocXML(Connection& c, int idEvento, int idCodigo, QStringList& tx2)
{
    for (const QSqlRecord& x : Sql::rows(c,
             QStringLiteral("SELECT EPI_DOCAVA FROM ES1_EVENTOS_S_2240_AGENOCEPI WHERE ID_EVENTO = :E AND "
                            "ID_CODIGO = :C ORDER BY ID_EPI"),
             { { QStringLiteral("E"), idEvento }, { QStringLiteral("C"), idCodigo } }))
        tx2 << QStringLiteral("INCLUIREPI_151") << QStringLiteral("docAval_110=") + limpa(texto(x, "EPI_DOCAVA"))
            << QStringLiteral("SALVAREPI_151");
}

void IncluiFatorRiscoAgeNocXML(Connection& c, const QSqlRecord& evento, QStringList& tx2)
{
    const int idEvento = inteiroDe(evento, "ID_EVENTO");
    // One object for all agents of the event, so the employee's group is looked up at most once.
    DescricaoAgente descricao(c, evento);
    for (const QSqlRecord& a :
        Sql::rows(c, QStringLiteral("SELECT * FROM ES1_EVENTOS_S_2240_AGE_NOC WHERE ID_EVENTO = :E ORDER BY ID_CODIGO"),
            { { QStringLiteral("E"), idEvento } })) {
        const QString codigo = texto(a, "AGNOC_CODAGNOC");
        const int idCodigo = inteiroDe(a, "ID_CODIGO");
        // The description line is written for every agent, with an empty value when the code is
        // not in kComDescricao.
        tx2 << QStringLiteral("INCLUIRAGNOC_150") << QStringLiteral("codAgNoc_94=") + limpa(codigo)
            << QStringLiteral("dscAgNoc_95=")
                + (naLista(codigo, kComDescricao) ? limpa(descricao.de(idCodigo)) : QString());
        if (codigo != kSemAgentes) {
            const QString tpAval = texto(a, "AGNOC_TPAVAL");
            // Limit and unit depend on this. Code 01.18.001 with evaluation "1" gets its limit
            // written; with any other evaluation limTol_98 and unMed_99 stay empty even if the row
            // holds values. A unit of "0" counts as none.
            const bool quantitativo = tpAval == u"1";
            const QString unidade = texto(a, "AGNOC_UNMED");
            const QString epc = texto(a, "EPC_UTILIZA");
            const QString epi = texto(a, "EPI_UTILIZA");
            tx2 << QStringLiteral("tpAval_96=") + limpa(tpAval)
                << QStringLiteral("intConc_97=") + decimalTX2(a.value(QStringLiteral("AGNOC_INTCONC")))
                << QStringLiteral("limTol_98=")
                    + (quantitativo && naLista(codigo, kComLimiteTolerancia)
                            ? decimalTX2(a.value(QStringLiteral("AGNOC_LIMTOL")))
                            : QString())
                << QStringLiteral("unMed_99=")
                    + (quantitativo && !unidade.isEmpty() && unidade != u"0" ? semQuebras(unidade) : QString())
                << QStringLiteral("tecMedicao_100=") + limpa(texto(a, "AGNOC_TECMEDICAO"))
                << QStringLiteral("utilizEPC_101=") + limpa(epc)
                << QStringLiteral("eficEpc_102=") + (epc == u"2" ? limpa(texto(a, "EPC_EFICAZ")) : QString())
                << QStringLiteral("utilizEPI_103=") + limpa(epi)
                << QStringLiteral("eficEpi_112=") + (epi == u"2" ? limpa(texto(a, "EPI_EFIC")) : QString());
            // The equipment and its requirements exist only for an EPI in
            // use ("2"); "1" (not used) and "0" (not applicable) have none.
            if (epi == u"2") {
                IncluiEPIAgeNocXML(c, idEvento, idCodigo, tx2);
                // Pairs each TX2 key with its column. The key is put directly in front of the
                // value, so it must end in "=". To add a requirement, add a pair here.
                static const QList<QPair<const char*, const char*>> complementares
                    = { { "medProtecao_104=", "EPICOMPL_MEDPROTECAO" }, { "condFuncto_105=", "EPICOMPL_CONDFUNCTO" },
                          { "usoInint_106=", "EPICOMPL_USOININT" }, { "przValid_107=", "EPICOMPL_PRZVALID" },
                          { "periodicTroca_108=", "EPICOMPL_PERIODICTROCA" },
                          { "higienizacao_109=", "EPICOMPL_HIGIENIZACAO" } };
                for (const auto& [chave, coluna] : complementares)
                    tx2 << QString::fromLatin1(chave) + limpa(texto(a, coluna));
            }
            const QString processo = texto(a, "AGNOC_NRPROCJUD");
            // Unlike the fields above, this line is left out altogether when there is no lawsuit
            // number.
            if (!processo.isEmpty())
                tx2 << QStringLiteral("nrProcJud_35=") + limpa(processo);
        }
        tx2 << QStringLiteral("SALVARAGNOC_150");
    }
}

void IncluiRespAgeNocXML(Connection& c, int idEvento, QStringList& tx2)
{
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT RESPREG_CPFRESP, RESPREG_IDEOC, RESPREG_DSCOC, RESPREG_NROC, RESPREG_UFOC FROM "
                            "ES1_EVENTOS_S_2240_RESP WHERE ID_EVENTO = :E ORDER BY ID_CODIGO, ID_RESP"),
             { { QStringLiteral("E"), idEvento } })) {
        // The description of the professional body is written only for code "9"; for the others
        // dscOC_89 stays empty even if the column is filled.
        const QString ideoc = texto(r, "RESPREG_IDEOC");
        tx2 << QStringLiteral("INCLUIRRESPREG_152")
            << QStringLiteral("cpfResp_86=") + limpa(texto(r, "RESPREG_CPFRESP"))
            << QStringLiteral("ideOC_88=") + limpa(ideoc)
            << QStringLiteral("dscOC_89=") + (ideoc == u"9" ? limpa(texto(r, "RESPREG_DSCOC")) : QString())
            << QStringLiteral("nrOc_73=") + limpa(texto(r, "RESPREG_NROC"))
            << QStringLiteral("ufOC_74=") + limpa(texto(r, "RESPREG_UFOC")) << QStringLiteral("SALVARRESPREG_152");
    }
}

// Walks the template line by line and returns the finished TX2 lines. `evento` must be a complete
// row of the event's table, because the template may name any of its columns. Throws zk::Error on
// an unknown column.
QStringList montaTX2(
    Connection& c, Evento e, const QStringList& modelo, const QSqlRecord& evento, int idGrupoESocial, Execucao execucao)
{
    const QString tipo = tipoTX2(e);
    const int idEvento = inteiroDe(evento, chaveEvento(e).toLatin1().constData());
    QStringList tx2 { QStringLiteral("INCLUIR") + tipo };
    // After a generated block the template's field lines are not the
    // event's: S-2220 ignores the rest, S-2240 up to its next INFOAMB marker.
    bool desligado = false;
    for (const QString& bruta : modelo) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty())
            continue;
        // The whole block is generated from the table at the point where the template opens it.
        // The flag is not reset for this event, so every later template line is dropped.
        if (e == Evento::S2220 && linha == u"INCLUIREXAME_60") {
            IncluiExameComplXML(c, idEvento, tx2);
            desligado = true;
            continue;
        }
        if (e == Evento::S2240) {
            // Copied as they are, and field lines count again from here on. These marker tests
            // must stay above the check of `desligado`, otherwise the responsibles' block after
            // the agents' block would never be reached.
            if (linha == u"INCLUIRINFOAMB_153" || linha == u"SALVARINFOAMB_153") {
                tx2 << linha;
                desligado = false;
                continue;
            }
            if (linha == u"INCLUIRAGNOC_150") {
                IncluiFatorRiscoAgeNocXML(c, evento, tx2);
                desligado = true;
                continue;
            }
            if (linha == u"INCLUIRRESPREG_152") {
                IncluiRespAgeNocXML(c, idEvento, tx2);
                desligado = true;
                continue;
            }
        }
        // Template lines without a column are dropped too. That includes the template's own
        // opening and closing lines for the event, which this function writes itself.
        if (desligado || !linha.contains(u'['))
            continue;
        const QString tag = RetornaCampoTX2(linha);
        QString coluna = tag.mid(1);
        if (coluna.endsWith(u']'))
            coluna.chop(1);
        coluna = coluna.trimmed().toUpper();
        // A misspelt column stops the generation here instead of producing an XML with a field
        // silently empty.
        if (!Sql::isIdentifier(coluna) || evento.indexOf(coluna) < 0)
            throw zk::Error(QStringLiteral("O campo %1 do modelo TX2 do evento %2 não existe na tabela %3.")
                                .arg(tag, nomeEvento(e), tabelaEvento(e)));
        const auto valor = valorCampo(e, coluna, evento, idGrupoESocial, execucao);
        if (!valor)
            continue;
        // The whole line is cleaned, not just the value, which is why textoTX2 can return its text
        // uncleaned.
        tx2 << limpa(RetornaStringTX2(linha) + *valor);
    }
    tx2 << QStringLiteral("SALVAR") + tipo;
    return tx2;
}

// Keeps only ASCII letters, digits, underscore, dot and hyphen; other characters are dropped, not
// replaced. "..a/b..c" becomes "ab.c".
QString parteNomeArquivo(const QString& texto)
{
    QString r;
    for (const QChar ch : Geral::RemoveAcentos(texto)) {
        const char16_t u = ch.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
            || u == u'.' || u == u'-';
        // No "..", and no leading dot (a hidden file, a step upwards).
        if (ok && !(u == u'.' && (r.isEmpty() || r.endsWith(u'.'))))
            r.append(ch);
    }
    return r;
}

QString sufixoExecucao()
{
    // The number runs from 0 to 99998 and is padded to five digits, so 42 gives "00042".
    return Geral2::geraNome(3)
        + QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(99999), 5, 10, QChar(u'0'));
}

QString nomeBaseXML(Evento e, const NomeXML& n)
{
    QString nome = n.nome;
    // Blanks become underscores first, because parteNomeArquivo would drop them and run the words
    // together. The name is cut to 20 characters to keep the path short.
    nome.replace(u' ', u'_');
    nome = Geral::TrocaCaracterEspecial(Geral::RemoveAcentos(nome), true).trimmed().left(20);
    const QString data = n.data.toString(QStringLiteral("dd_MM_yyyy"));
    const QString cpf = parteNomeArquivo(n.cpf.trimmed());
    // The event id keeps the names within a run apart, since they all share one suffix. Event 87
    // at position 3 without a prefix ends in "_VOL3_EV87_" followed by the suffix.
    const QString fim = QStringLiteral("_EV%1_").arg(n.idEvento) + parteNomeArquivo(n.sufixo);
    const QString prefixo = parteNomeArquivo(n.prefixoERP.trimmed());
    // With a prefix the name takes another form: "_s-2240" instead of "S2240", and no position. A
    // prefix with no usable character counts as none.
    if (!prefixo.isEmpty())
        return prefixo + QStringLiteral("_s-") + tipoTX2(e).mid(1) + QStringLiteral("_DT_") + data
            + QStringLiteral("_EMP_") + cpf + u'_' + parteNomeArquivo(nome) + fim;
    return QStringLiteral("ZK_") + tipoTX2(e) + QStringLiteral("__DT_") + data + QStringLiteral("_EMP_") + cpf + u'_'
        + parteNomeArquivo(nome) + QStringLiteral("_VOL%1").arg(n.posicao) + fim;
}

std::vector<EventoMarcado> eventosMarcados(Evento e, const std::vector<QSqlRecord>& linhas)
{
    std::vector<EventoMarcado> r;
    // Kept in a variable because the pointer taken from it is used throughout the loop.
    const QByteArray chave = chaveEvento(e).toLatin1();
    // The position counts every row from 1, marked or not: with the first and third rows marked
    // the positions are 1 and 3. It ends up in the file name as the _VOL number.
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (inteiroDe(linhas[i], "SELECAO") > 0)
            r.push_back({ inteiroDe(linhas[i], chave.constData()), int(i) + 1 });
    return r;
}

// Returns the message that refuses the run, or an empty text when it may go on. Unmarked rows are
// ignored, and the first marked row that is not validated decides.
QString checaSelecaoGeracao(Evento e, const std::vector<QSqlRecord>& linhas)
{
    bool algum = false;
    for (const QSqlRecord& l : linhas) {
        if (inteiroDe(l, "SELECAO") <= 0)
            continue;
        algum = true;
        // A row never validated (no verdict yet) is not a validated one.
        if (textoDe(l, "VALIDADO") != u"S")
            return QStringLiteral("Alguns eventos marcados para gerar o XML não foram validados.\nFavor selecionar "
                                  "somente os validados.");
    }
    if (!algum)
        return e == Evento::S2210 ? QStringLiteral("Favor selecionar pelo menos um evento para geração do XML.")
                                  : QStringLiteral("Favor selecionar pelo menos um evento para a geração do XML.");
    return {};
}

// Failures signalled by zk::Error come back in the result and are not thrown. The first one ends
// the run: the remaining events are not tried, while those already stored are kept and counted in
// `gerados`.
ResultadoGeracao GeracaoXML(Connection& c, Evento e, const std::vector<EventoMarcado>& marcados,
    const ConversorTX2& converte, const ParametrosGeracao& p)
{
    ResultadoGeracao r;
    const QString tabela = tabelaEvento(e);
    const QString chave = chaveEvento(e);
    // Each event is written in a step of its own (a savepoint) and the run
    // commits once: a failed event is rolled back alone, the events stored
    // before it are committed with the run.
    zk::data::Transaction lote(c);
    try {
        const QStringList modelo = leTemplateTX2(arquivoTemplateTX2(p.pastaTemplates, e));
        // Drawn once, so all files of a run carry the same suffix and a later run gets other
        // names.
        const QString sufixo = p.sufixo.isEmpty() ? sufixoExecucao() : p.sufixo;
        const QDate hoje = p.hoje.isValid() ? p.hoje : QDate::currentDate();
        if (p.pastaSaida.isEmpty() || !QDir().mkpath(p.pastaSaida))
            throw zk::Error(QStringLiteral("Diretório temporário para geração do XML não encontrado."));
        const auto cliente = clienteESocial(c, p.idCliente);
        const int grupo = cliente ? cliente->value(QStringLiteral("ID_GRUPO_ESOCIAL")).toInt() : 0;
        int passados = 0;
        for (const EventoMarcado& m : marcados) {
            // Skipped events count as well, so the progress reaches 100 with the last marked
            // event. An empty list never enters the loop, so there is no division by zero.
            ++passados;
            // The row is read again because the caller's list holds only ids and positions. An id
            // that does not belong to this client finds no row and counts as skipped.
            const auto linhas
                = Sql::rows(c, QStringLiteral("SELECT * FROM %1 WHERE ID_CLIENTE = :C AND %2 = :ID").arg(tabela, chave),
                    { { QStringLiteral("C"), p.idCliente }, { QStringLiteral("ID"), m.id } });
            // An accepted event keeps its signed XML and Id: it is never
            // generated again (a rectification is a new event).
            if (linhas.empty() || textoDe(linhas.front(), "SITUACAO") == u"FINALIZADO"
                || eventoAutorizado(linhas.front())) {
                ++r.pulados;
                if (p.progresso)
                    p.progresso(int(passados * 100 / marcados.size()));
                continue;
            }
            const QSqlRecord& ev = linhas.front();
            const QStringList tx2 = montaTX2(c, e, modelo, ev, grupo);
            const QByteArray xml = converte(tx2.join(QStringLiteral("\r\n")), sequenciaIdEvento(c));

            const QString nome = nomeBaseXML(e,
                                     { p.prefixoERP, hoje, textoDe(ev, "IDEVINCULO_CPFTRAB"),
                                         textoDe(ev, "NOME_EMPREGADO"), m.posicao, m.id, sufixo })
                + QStringLiteral(".xml");
            const QString caminho = QDir(p.pastaSaida).filePath(nome);
            // The path goes into ARQUIVO_XML, which the condition below compares as VARCHAR(255).
            // The check comes before the file is written, so a path that is too long leaves no
            // file behind.
            if (caminho.size() > 255)
                throw zk::Error(QStringLiteral("O caminho do arquivo XML excede 255 caracteres: %1").arg(caminho));
            gravaArquivo(caminho, xml);
            // Two copies are stored: ARQUIVO_XML_A_ASSINAR gets what the converter returned,
            // ARQUIVO_XML_GERADO what is really on disk.
            const QString gravado = QString::fromUtf8(leArquivo(caminho));

            // The row is written only as it was read (the optimistic check in
            // the statement itself, one round trip per event).
            zk::data::Transaction t(c);
            Params params { { QStringLiteral("ARQ"), caminho }, { QStringLiteral("XML"), QString::fromUtf8(xml) },
                { QStringLiteral("GRAVADO"), gravado }, { QStringLiteral("NOME"), nome },
                { QStringLiteral("ID"), m.id } };
            QString condicao;
            // Adds one comparison per state column, for example SITUACAO with the parameter L2.
            // COALESCE treats null and empty as equal, without which a row never generated before
            // would not match itself.
            for (int i = 0; i < kColunasGeracao.size(); ++i) {
                const QString marca = QStringLiteral("L%1").arg(i);
                condicao += QStringLiteral(" AND COALESCE(%1, '') = COALESCE(CAST(:%2 AS VARCHAR(255)), '')")
                                .arg(kColunasGeracao[i], marca);
                params.insert(marca, textoDe(ev, kColunasGeracao[i].toLatin1().constData()));
            }
            // The signed copy is cleared and ASSINADO set back to 'N' because a signature belongs
            // to the XML it was made for, and that XML is replaced here.
            const int n = Sql::execAffected(c,
                QStringLiteral("UPDATE %1 SET ARQUIVO_XML = :ARQ, GERADO = 'S', SITUACAO = 'A ENVIAR', "
                               "ARQUIVO_XML_A_ASSINAR = :XML, ARQUIVO_XML_GERADO = :GRAVADO, "
                               "NOME_ARQUIVO_XML_GERADO = :NOME, ARQUIVO_XML_ASSINADO = NULL, ASSINADO = 'N' "
                               "WHERE %2 = :ID%3")
                    .arg(tabela, chave, condicao),
                params);
            // No row updated means that one of the compared columns changed after the row was
            // read. The exception leaves before t.commit(), so this event's step is undone.
            if (n != 1)
                throw zk::ConflictError(tabela);
            t.commit();
            ++r.gerados;
            if (p.progresso)
                p.progresso(int(passados * 100 / marcados.size()));
        }
    } catch (const zk::Error& ex) {
        r.ok = false;
        r.erro = ex.message();
    }
    try {
        // Placed after the catch on purpose: it also runs when an event failed, which is what
        // keeps the events stored before it.
        lote.commit();
    } catch (const zk::DbError& ex) {
        r.ok = false;
        // When the final commit fails nothing of the run is stored, so the count goes back to
        // zero. The message of this failure replaces that of an earlier one.
        r.gerados = 0;
        r.erro = ex.message();
    }
    return r;
}

// This and the next three functions only fix the event type; what differs between the events is
// decided in valorCampo and montaTX2.
ResultadoGeracao GeracaoXMLS2210(
    Connection& c, const std::vector<EventoMarcado>& marcados, const ConversorTX2& converte, const ParametrosGeracao& p)
{
    return GeracaoXML(c, Evento::S2210, marcados, converte, p);
}
ResultadoGeracao GeracaoXMLS2220(
    Connection& c, const std::vector<EventoMarcado>& marcados, const ConversorTX2& converte, const ParametrosGeracao& p)
{
    return GeracaoXML(c, Evento::S2220, marcados, converte, p);
}
ResultadoGeracao GeracaoXMLS2221(
    Connection& c, const std::vector<EventoMarcado>& marcados, const ConversorTX2& converte, const ParametrosGeracao& p)
{
    return GeracaoXML(c, Evento::S2221, marcados, converte, p);
}
ResultadoGeracao GeracaoXMLS2240(
    Connection& c, const std::vector<EventoMarcado>& marcados, const ConversorTX2& converte, const ParametrosGeracao& p)
{
    return GeracaoXML(c, Evento::S2240, marcados, converte, p);
}

QString textoAguardeGeracao(Evento e)
{
    if (e == Evento::S2220 || e == Evento::S2240)
        return QStringLiteral("Gerando XML %1...").arg(nomeEvento(e));
    return QStringLiteral("Gerando XML...");
}

QString mensagemGeracao(Evento e, bool ok)
{
    return ok ? QStringLiteral("XML(s) do Evento %1 gerado com sucesso").arg(nomeEvento(e))
              : QStringLiteral("Ocorreram erros ao gerar o XML(s) do Evento %1.").arg(nomeEvento(e));
}

QByteArray GeraXMLRetificacao(
    Connection& c, Evento e, int idCliente, int chave, const QString& pastaTemplates, const ConversorTX2& converte)
{
    const auto linha = leEvento(c, e, chave, idCliente);
    // A missing event and one without a receipt give the same error. The receipt is required
    // because valorCampo writes it as the reference to the event being corrected.
    if (!linha || textoDe(*linha, "MENSAGERIA_NR_RECIBO").isEmpty())
        throw zk::Error(QStringLiteral("O evento %1 não possui recibo de um envio autorizado.").arg(chave));
    const QStringList modelo = leTemplateTX2(arquivoTemplateTX2(pastaTemplates, e));
    const auto cliente = clienteESocial(c, idCliente);
    const int grupo = cliente ? cliente->value(QStringLiteral("ID_GRUPO_ESOCIAL")).toInt() : 0;
    // Here an accepted event is exactly what is expected, so the skip of finished events in
    // GeracaoXML has no counterpart. The row stays unchanged; errors are thrown to the caller, not
    // returned in a result.
    const QStringList tx2 = montaTX2(c, e, modelo, *linha, grupo, Execucao::Retificacao);
    return converte(tx2.join(QStringLiteral("\r\n")), sequenciaIdEvento(c));
}

} // namespace eSocial
