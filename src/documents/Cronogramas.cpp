/*
 * Keeps activity schedules of two kinds, PCMSO and PPRA, with the same logic run over two sets of
 * tables chosen by tabelas(). A schedule is a header row, made by criaCabecalho or clona, plus
 * dated action rows that point to it by company and code. To edit actions, contexto first turns a
 * header into the client's allowed period; carregaAcao then fills an Acao together with a snapshot
 * of its row, and gravaAcao validates it, compares the snapshot and writes. The month grid is
 * computed separately from dates alone, with months held as YYYYMM numbers. No state is kept
 * between calls beyond the constant tables, so the caller carries the Contexto and the Acao.
 */
#include "documents/Cronogramas.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Cronogramas {

namespace Sql = zk::data::Sql;

namespace {

// The fixed names of each kind's tables.
struct Tabelas {
    QString cabecalho;
    QString itens;
    // Column of the items table that holds the action's text; it is the one item column named here
    // because its name differs between the kinds.
    QString texto;
    QString geradorCabecalho;
    QString geradorItem;
};

// These names are spliced into SQL text with arg(), which bound parameters cannot do for
// identifiers, so they must stay constants and never come from input. Values go through bound
// parameters instead.
const Tabelas& tabelas(Tipo tipo)
{
    static const Tabelas pcmso { QStringLiteral("CRONOGRAMA_DE_ATIVIDADES"), QStringLiteral("CRONOGRAMA_DE_ATIV_ITENS"),
        QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_CRONOGRAMA"), QStringLiteral("CODIGO_ITEM_CRONOGRAMA") };
    static const Tabelas ppra { QStringLiteral("PPRA_CRONOGRAMA_DE_ATIV"), QStringLiteral("PPRA_CRONO_DE_ATIV_ITENS"),
        QStringLiteral("RECOM_METAS_ATIV"), QStringLiteral("CODIGO_CRONOGRAMA_PPRA"),
        QStringLiteral("CODIGO_ITEM_CRONOGRAMA_PPRA") };
    return tipo == Tipo::PCMSO ? pcmso : ppra;
}

// A null column becomes an invalid QDate, which the month and validation code tests with
// isValid(). The time of day is dropped.
QDate dataDe(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDateTime().date();
}

// Dates before 31/12/1899 count as none, as the stored zero dates do.
bool dataInformada(const QDate& d)
{
    return d.isValid() && d > QDate(1899, 12, 30);
}

// Reads by position, so the indexes must follow the column order of selectCabecalho. A client
// missing from the join leaves razaoSocial empty.
Cabecalho cabecalhoDe(const QSqlRecord& r)
{
    Cabecalho h;
    h.idEmpresa = r.value(0).toInt();
    h.idCronograma = r.value(1).toInt();
    h.descricao = r.value(2).toString();
    h.anoIni = r.value(3).toInt();
    h.anoFim = r.value(4).toInt();
    h.idCliente = r.value(5).toInt();
    h.razaoSocial = r.value(6).toString();
    return h;
}

// Ends without a WHERE so that callers can append their own. The LEFT JOIN keeps a header whose
// client row is gone, although a condition on C, such as the active filter of pesquisa, drops it
// again.
QString selectCabecalho(Tipo tipo)
{
    return QStringLiteral("SELECT H.ID_EMPRESA, H.ID_CRONOGRAMA, H.DESCRICAO, H.ANO_INI, H.ANO_FIM, H.ID_CLIENTE, "
                          "C.RAZAO_SOCIAL FROM %1 H LEFT JOIN CLIENTE C ON C.ID_CLIENTE = H.ID_CLIENTE")
        .arg(tabelas(tipo).cabecalho);
}

// Matches the exact pair of years: a 2025-2026 schedule does not count as a duplicate of
// 2025-2025. Without idEmpresa the search covers every company, as verificaClonagem needs;
// criaCabecalho passes the company and looks only there.
bool cabecalhoExiste(
    zk::data::Connection& c, Tipo tipo, std::optional<int> idEmpresa, int idCliente, int anoIni, int anoFim)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CLIENTE = :C AND ANO_INI = :I AND ANO_FIM = :F")
                      .arg(tabelas(tipo).cabecalho);
    zk::data::Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("I"), anoIni },
        { QStringLiteral("F"), anoFim } };
    if (idEmpresa) {
        sql += QStringLiteral(" AND ID_EMPRESA = :E");
        p.insert(QStringLiteral("E"), *idEmpresa);
    }
    return Sql::value(c, sql, p).toInt() > 0;
}

// A new header of the kind: its code.
int insereCabecalho(zk::data::Connection& c, Tipo tipo, int idEmpresa, int idCliente, int anoIni, int anoFim)
{
    // The code is taken before the insert because the caller needs it as the key of the actions
    // that follow. This helper opens no transaction of its own; criaCabecalho and clona both call
    // it inside theirs.
    const int id = int(Sql::nextId(c, tabelas(tipo).geradorCabecalho));
    Sql::exec(c,
        QStringLiteral("INSERT INTO %1 (ID_EMPRESA, ID_CRONOGRAMA, ID_CLIENTE, DESCRICAO, ANO_INI, ANO_FIM) "
                       "VALUES (:E, :K, :C, :D, :I, :F)")
            .arg(tabelas(tipo).cabecalho),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), id }, { QStringLiteral("C"), idCliente },
            { QStringLiteral("D"), Geral::RazaoSocialCliente(c, idCliente).left(150) }, { QStringLiteral("I"), anoIni },
            { QStringLiteral("F"), anoFim } });
    return id;
}

// A refused field travels in the ValidationError as the decimal number of its enum value, so
// renumbering CampoAcao changes what the handlers of gravaAcao's errors receive.
QString colunaDoCampo(CampoAcao campo)
{
    return QString::number(int(campo));
}

} // namespace

// The comparison is exact, so any other text, including an empty or lower-case one, selects PPRA.
Tipo tipoDoTexto(const QString& texto)
{
    return texto == u"PCMSO" ? Tipo::PCMSO : Tipo::PPRA;
}

QString textoDoTipo(Tipo tipo)
{
    return tipo == Tipo::PCMSO ? QStringLiteral("PCMSO") : QStringLiteral("PPRA");
}

// March 2025 gives 202503. Such codes compare in calendar order, but their difference is not a
// number of months: 202501 - 202412 is 89.
int codigoMes(const QDate& data)
{
    return data.year() * 100 + data.month();
}

int codigoMesDaColuna(const QDate& inicio, int coluna)
{
    // Counts months from year zero with January as 0, so that the division carries into the next
    // year. From November 2024, column 3 gives 2024 * 12 + 10 + 3 = 24301, which is year 2025 and
    // remainder 1, hence 202502. The day of the start plays no part.
    const int meses = inicio.year() * 12 + (inicio.month() - 1) + coluna;
    return (meses / 12) * 100 + meses % 12 + 1;
}

// Works on whole months with both ends included: an action from 31/01 to 01/02 occupies January
// and February. A missing date occupies nothing.
bool ocupaMes(const QDate& dataInicial, const QDate& dataFinal, int codigo)
{
    if (!dataInicial.isValid() || !dataFinal.isValid())
        return false;
    return codigoMes(dataInicial) <= codigo && codigo <= codigoMes(dataFinal);
}

// The result has one entry per column even when the start is invalid; all are false then, so
// callers can index it by column without a further check.
QVector<bool> marcasDosMeses(const QDate& inicio, const QDate& dataInicial, const QDate& dataFinal, int colunas)
{
    QVector<bool> v(colunas, false);
    if (!inicio.isValid())
        return v;
    for (int i = 0; i < colunas; ++i)
        v[i] = ocupaMes(dataInicial, dataFinal, codigoMesDaColuna(inicio, i));
    return v;
}

QStringList titulosDosMeses(const QDate& inicio, int colunas)
{
    QStringList l;
    for (int i = 0; i < colunas; ++i) {
        // The remainder by 100 takes the month out of the YYYYMM code. Without a valid start,
        // month 0 is passed on, so the list still has one title per column.
        const int mes = inicio.isValid() ? codigoMesDaColuna(inicio, i) % 100 : 0;
        l << Geral::MesExtenso(mes).left(3).toUpper();
    }
    return l;
}

// The thirteenth column is needed only when the counted months exceed twelve; exactly twelve fit
// the normal grid, and a missing date asks for no extra column.
bool temDecimaTerceiraColuna(const QDate& inicio, const QDate& fim)
{
    return inicio.isValid() && fim.isValid() && Geral2::QtdMesesOcorridos(inicio, fim) > 12;
}

// The letter is what an action stores in TIPO and the second text is its label. rotuloImpresso
// repeats the same pairs, so a new type has to be added in both places.
const QList<TipoAtividade>& tiposAtividade()
{
    static const QList<TipoAtividade> l { { QStringLiteral("C"), QStringLiteral("CIPA") },
        { QStringLiteral("T"), QStringLiteral("Treinamento") }, { QStringLiteral("P"), QStringLiteral("Palestra") },
        { QStringLiteral("U"), QStringLiteral("Curso") }, { QStringLiteral("A"), QStringLiteral("Art.") },
        { QStringLiteral("N"), QStringLiteral("Outros") } };
    return l;
}

// Falls back to "Outros" for "N", for an empty code and for any letter it does not know, so a
// printed action never lacks a label. The trim lets a code padded with blanks still match.
QString rotuloImpresso(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == u"C")
        return QStringLiteral("CIPA");
    if (c == u"T")
        return QStringLiteral("Treinamento");
    if (c == u"P")
        return QStringLiteral("Palestra");
    if (c == u"A")
        return QStringLiteral("Art.");
    if (c == u"U")
        return QStringLiteral("Curso");
    return QStringLiteral("Outros");
}

// Ends without a WHERE for the caller to append. Here the client is an inner join, so schedules
// without a client row do not appear, unlike in selectCabecalho. The test on INATIVO belongs to
// the ON clause: an action of an inactive professional stays in the result with a null name,
// whereas in a WHERE it would vanish.
QString selecaoAcoes(Tipo tipo)
{
    const Tabelas& t = tabelas(tipo);
    return QStringLiteral("SELECT C.ID_CLIENTE, C.RAZAO_SOCIAL, H.ID_CRONOGRAMA, I.ID_ITEM, H.DESCRICAO, H.ANO_INI, "
                          "H.ANO_FIM, I.%1, %2, I.DATA_INICIAL, I.DATA_FINAL, I.TIPO, I.DATA_REALIZACAO, M.NOME, "
                          "I.PALESTRANTE, I.QTD_PARTICIPANTES FROM %3 H JOIN CLIENTE C ON C.ID_CLIENTE = H.ID_CLIENTE "
                          "JOIN %4 I ON I.ID_EMPRESA = H.ID_EMPRESA AND I.ID_CRONOGRAMA = H.ID_CRONOGRAMA "
                          "LEFT JOIN MEDICO M ON M.ID_MEDICO = I.ID_PROFISSIONAL AND (M.INATIVO IS NULL OR "
                          "M.INATIVO <> 1)")
        .arg(t.texto, tipo == Tipo::PCMSO ? QStringLiteral("I.ID_ATIVIDADE") : QStringLiteral("0"), t.cabecalho,
            t.itens);
}

// Guesses the search field from what was typed: "12" searches by code, while "12A" and an empty
// text search by name.
CampoBusca campoDoTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return CampoBusca::RazaoSocial;
    for (const QChar ch : t)
        if (!ch.isDigit())
            return CampoBusca::RazaoSocial;
    return CampoBusca::Codigo;
}

QList<Cabecalho> pesquisa(
    zk::data::Connection& c, Tipo tipo, int idEmpresa, CampoBusca campo, const QString& texto, bool soAtivos)
{
    // The company condition comes first because each optional filter below begins with AND.
    QString sql = selectCabecalho(tipo) + QStringLiteral(" WHERE H.ID_EMPRESA = :E");
    zk::data::Params p { { QStringLiteral("E"), idEmpresa } };
    if (soAtivos)
        sql += QStringLiteral(" AND C.ATIVO = 'S'");
    const QString t = texto.trimmed();
    if (!t.isEmpty()) {
        // Both searches match any part of the value. The code is cast to text for that, so "12"
        // finds schedules 12, 112 and 1203.
        if (campo == CampoBusca::RazaoSocial)
            sql += QStringLiteral(" AND C.RAZAO_SOCIAL COLLATE WIN_PTBR CONTAINING :T");
        else
            sql += QStringLiteral(" AND CAST(H.ID_CRONOGRAMA AS VARCHAR(12)) CONTAINING :T");
        p.insert(QStringLiteral("T"), t);
    }
    // The order follows the chosen field even when no text was typed; the code breaks ties between
    // schedules of the same client name.
    sql += campo == CampoBusca::RazaoSocial ? QStringLiteral(" ORDER BY C.RAZAO_SOCIAL, H.ID_CRONOGRAMA")
                                            : QStringLiteral(" ORDER BY H.ID_CRONOGRAMA");
    QList<Cabecalho> l;
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        l << cabecalhoDe(r);
    return l;
}

std::optional<Cabecalho> cabecalho(zk::data::Connection& c, Tipo tipo, int idEmpresa, int idCronograma)
{
    const auto r
        = Sql::rows(c, selectCabecalho(tipo) + QStringLiteral(" WHERE H.ID_EMPRESA = :E AND H.ID_CRONOGRAMA = :K"),
            { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idCronograma } });
    if (r.empty())
        return std::nullopt;
    return cabecalhoDe(r.front());
}

// The commit comes after both deletes, so actions and header go together. The caller sees one
// fixed message, with the original error's detail, or its message when it has no detail, kept as
// the detail.
void eliminaCronograma(zk::data::Connection& c, Tipo tipo, int idEmpresa, int idCronograma)
{
    const Tabelas& t = tabelas(tipo);
    const zk::data::Params p { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idCronograma } };
    try {
        zk::data::Transaction tr(c);
        // The actions first: without their header no screen reaches them.
        Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE ID_EMPRESA = :E AND ID_CRONOGRAMA = :K").arg(t.itens), p);
        Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE ID_EMPRESA = :E AND ID_CRONOGRAMA = :K").arg(t.cabecalho), p);
        tr.commit();
    } catch (const zk::Error& e) {
        throw zk::Error(QStringLiteral("Eliminação não processada."), e.detail().isEmpty() ? e.message() : e.detail());
    }
}

// Computes the twelve months that start on the first day of the delivery month. Month 4 of 2025
// gives 01/04/2025 to 31/03/2026, stored as years 2025 and 2026. A month outside 1 to 12 or a year
// below 1 gives nothing.
std::optional<Anos> anosDoCabecalho(int mesEntrega, int anoBase)
{
    if (mesEntrega < 1 || mesEntrega > 12 || anoBase < 1)
        return std::nullopt;
    Anos a;
    a.inicio = QDate(anoBase, mesEntrega, 1);
    // January is its own case because the month before it would be 0: the period then ends in
    // December of the base year, and both years are equal.
    const QDate mesFim = mesEntrega == 1 ? QDate(anoBase, 12, 1) : QDate(anoBase + 1, mesEntrega - 1, 1);
    a.fim = QDate(mesFim.year(), mesFim.month(), Geral::UltDiaDoMes(mesFim));
    a.anoInicial = anoBase;
    a.anoFinal = mesFim.year();
    return a;
}

// MES_PPRA is read for either kind of schedule. A null month becomes 0, which the other overload
// turns into no result.
std::optional<Anos> anosDoCabecalho(zk::data::Connection& c, int idCliente, int anoBase)
{
    const QVariant mes = Sql::value(c, QStringLiteral("SELECT MES_PPRA FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    return anosDoCabecalho(mes.isNull() ? 0 : mes.toInt(), anoBase);
}

int criaCabecalho(
    zk::data::Connection& c, Tipo tipo, int idEmpresa, int idCliente, int anoBase, int anoInicial, int anoFinal)
{
    // The base year is only range-checked here; what gets stored is anoInicial and anoFinal. These
    // checks stand outside the try so that their own messages reach the user instead of the
    // general one below.
    if (anoBase < 1900 || anoBase > 2099)
        throw zk::ValidationError(
            QStringLiteral("A ano base deve estar entre 1900 e 2099"), QStringLiteral("ANO_BASE"));
    if (cabecalhoExiste(c, tipo, idEmpresa, idCliente, anoInicial, anoFinal))
        throw zk::ValidationError(QStringLiteral("Cronograma já existe"));
    try {
        zk::data::Transaction tr(c);
        const int id = insereCabecalho(c, tipo, idEmpresa, idCliente, anoInicial, anoFinal);
        tr.commit();
        return id;
    } catch (const zk::Error& e) {
        throw zk::Error(
            QStringLiteral("Inclusão do cronograma gerou erro."), e.detail().isEmpty() ? e.message() : e.detail());
    }
}

// Takes no kind: the end year comes from the client's PCMSO period for both sorts of clone. A year
// of zero or less gives 0 without a query.
int anoFimDoDestino(zk::data::Connection& c, int idCliente, int anoBase)
{
    if (anoBase <= 0)
        return 0;
    return Geral2::RetornaPeriodoCronogramaPCMSOPPRA(c, QStringLiteral("PCMSO"), idCliente, anoBase).anoFim;
}

// To be called before clona, which does not look for duplicates itself. The search passes no
// company, so a schedule of the target client for those years in any company refuses the clone.
void verificaClonagem(zk::data::Connection& c, Tipo tipo, int idClienteDestino, int anoBase, int anoFim)
{
    if (anoBase <= 0)
        throw zk::ValidationError(QStringLiteral("Ano Início inexistente ou inválido"), QStringLiteral("ANO_BASE"));
    if (cabecalhoExiste(c, tipo, std::nullopt, idClienteDestino, anoBase, anoFim))
        throw zk::ValidationError(QStringLiteral("Cronograma já existe"));
}

// SubtraiAno is given a positive count, hence the sign change. An invalid date comes back as it
// is, so it stays "no date".
QDate moveAnos(const QDate& data, int anos)
{
    if (!data.isValid() || anos == 0)
        return data;
    return anos > 0 ? Geral::SomaAno(data, anos) : Geral::SubtraiAno(data, -anos);
}

// Copies a schedule to another client or period inside the source's company, header and actions in
// one transaction. Only planning data is copied: dates, professional, type and text. The
// completion date, participants and speaker are left out, so the new actions start as not carried
// out.
int clona(zk::data::Connection& c, Tipo tipo, const Cabecalho& origem, int idClienteDestino, int anoBase, int anoFim)
{
    const Tabelas& t = tabelas(tipo);
    // All dates shift by this whole number of years, which may be negative. Cloning a 2023
    // schedule to base year 2025 gives 2, and an action of 10/03/2023 moves to 10/03/2025.
    const int anos = anoBase - origem.anoIni;
    try {
        zk::data::Transaction tr(c);
        const int id = insereCabecalho(c, tipo, origem.idEmpresa, idClienteDestino, anoBase, anoFim);
        // Reading in ID_ITEM order means the new codes are requested in the same sequence, and
        // acoes lists actions by that code. The join with the header also requires it to belong to
        // the source client.
        const auto itens = Sql::rows(c,
            QStringLiteral("SELECT I.DATA_INICIAL, I.DATA_FINAL, I.ID_PROFISSIONAL, I.TIPO, I.%1 FROM %2 I "
                           "JOIN %3 H ON H.ID_EMPRESA = I.ID_EMPRESA AND H.ID_CRONOGRAMA = I.ID_CRONOGRAMA "
                           "WHERE I.ID_CRONOGRAMA = :K AND H.ID_CLIENTE = :C AND I.ID_EMPRESA = :E ORDER BY I.ID_ITEM")
                .arg(t.texto, t.itens, t.cabecalho),
            { { QStringLiteral("K"), origem.idCronograma }, { QStringLiteral("C"), origem.idCliente },
                { QStringLiteral("E"), origem.idEmpresa } });
        // Only the PCMSO items get ID_ATIVIDADE, with the same fixed 1 that gravaAcao writes. The
        // two fragments must be empty or filled together, or columns and values would no longer
        // match in number.
        const QString colunas = tipo == Tipo::PCMSO ? QStringLiteral(", ID_ATIVIDADE") : QString();
        const QString valores = tipo == Tipo::PCMSO ? QStringLiteral(", 1") : QString();
        const QString insere = QStringLiteral("INSERT INTO %1 (ID_EMPRESA, ID_CRONOGRAMA, ID_ITEM, DATA_INICIAL, "
                                              "DATA_FINAL, ID_PROFISSIONAL, TIPO, %2%3) VALUES (:E, :K, :I, :DI, :DF, "
                                              ":P, :T, :X%4)")
                                   .arg(t.itens, t.texto, colunas, valores);
        for (const QSqlRecord& r : itens) {
            // A null date stays null rather than being shifted; a present one is written at
            // midnight.
            const auto movida = [&](int i) -> QVariant {
                const QDate d = dataDe(r.value(i));
                return d.isValid() ? QVariant(QDateTime(moveAnos(d, anos), QTime(0, 0))) : QVariant();
            };
            Sql::exec(c, insere,
                { { QStringLiteral("E"), origem.idEmpresa }, { QStringLiteral("K"), id },
                    { QStringLiteral("I"), int(Sql::nextId(c, t.geradorItem)) }, { QStringLiteral("DI"), movida(0) },
                    { QStringLiteral("DF"), movida(1) }, { QStringLiteral("P"), r.value(2) },
                    { QStringLiteral("T"), r.value(3) }, { QStringLiteral("X"), r.value(4) } });
        }
        tr.commit();
        return id;
    } catch (const zk::Error& e) {
        throw zk::Error(
            QStringLiteral("Ocorreram erros. Clonagem não efetuada."), e.detail().isEmpty() ? e.message() : e.detail());
    }
}

// This text doubles as a marker: carregaAcao puts it in the professional field, and validaAcao and
// gravaAcao compare with it to recognise that nobody was chosen. It must therefore stay the same
// in all of them.
QString naoInformado()
{
    return QStringLiteral("Não Informado");
}

Contexto contexto(zk::data::Connection& c, Tipo tipo, const Cabecalho& cab)
{
    Contexto x;
    x.tipo = tipo;
    x.idEmpresa = cab.idEmpresa;
    x.idCronograma = cab.idCronograma;
    x.idCliente = cab.idCliente;
    // A header without a client gets no period looked up. validaAcao refuses every action while
    // either end of the period is invalid.
    if (cab.idCliente > 0) {
        const auto p = Geral2::RetornaPeriodoCronogramaPCMSOPPRA(c, textoDoTipo(tipo), cab.idCliente, cab.anoIni);
        x.inicio = p.inicio;
        x.fim = p.fim;
    }
    return x;
}

// Returns the first rule broken, so the order of the checks decides which message and field the
// user sees; later checks also rely on earlier ones. It writes nothing and can be called before a
// save.
std::optional<Recusa> validaAcao(zk::data::Connection& c, const Contexto& ctx, const Acao& a)
{
    const auto cli = Sql::rows(c,
        QStringLiteral(
            "SELECT RAZAO_SOCIAL, PCMSO_ELABORADO_PELO_CLIENTE, MES_PPRA FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), ctx.idCliente } });
    // A client that prepares its own PCMSO needs no delivery month. A client that is not found
    // fails both tests and is refused with an empty name in the message.
    const bool proprio = !cli.empty() && cli.front().value(1).toInt() > 0;
    const bool comMes = !cli.empty() && cli.front().value(2).toInt() > 0;
    if (!proprio && !comMes)
        return Recusa { QStringLiteral("Favor informar o mes de vencimento do PCMSO do cliente: \r%1\ratravés do "
                                       "cadastro de clientes")
                            .arg(cli.empty() ? QString() : cli.front().value(0).toString()) };
    if (a.descricao.trimmed().isEmpty())
        return Recusa { QStringLiteral("Favor informar a atividade"), CampoAcao::Descricao };
    if (!dataInformada(a.dataInicial))
        return Recusa { QStringLiteral("Favor informar a Data inicial."), CampoAcao::DataInicial };
    if (!dataInformada(a.dataFinal))
        return Recusa { QStringLiteral("Favor informar a Data final."), CampoAcao::DataFinal };
    // Checks the text as typed, apart from the parsed date. The refusal carries an empty message
    // and just the field, yet it still stops gravaAcao.
    if (!a.textoDataInicial.isEmpty() && !Geral::DataValida(a.textoDataInicial))
        return Recusa { QString(), CampoAcao::DataInicial };
    // Equal dates pass, so an action may last a single day.
    if (a.dataFinal < a.dataInicial)
        return Recusa { QStringLiteral("Data Inicial maior que Data Final"), CampoAcao::DataInicial };
    // Both limits of the period are included. Since the start is already known not to be after the
    // end, testing the start against the lower limit and the end against the upper one covers both
    // dates.
    if (!ctx.inicio.isValid() || !ctx.fim.isValid() || a.dataInicial < ctx.inicio || a.dataFinal > ctx.fim)
        return Recusa { QStringLiteral("A Data Inicial/Final deve estar dentro do período informado acima."),
            CampoAcao::DataInicial };
    // Completion date and professional are required only for an action marked as carried out; a
    // planned one may lack both.
    if (a.realizada) {
        if (!dataInformada(a.dataRealizacao))
            return Recusa { QStringLiteral("Favor informar a Data da Realização"), CampoAcao::DataRealizacao };
        if (a.profissional.isEmpty() || a.profissional == naoInformado())
            return Recusa { QStringLiteral("Favor informar o Profissional Responsável"), CampoAcao::Profissional };
    }
    const QString hora = a.hora.trimmed();
    // A lone ":" counts as no time given. The time is checked even when the action is not marked
    // as carried out.
    if (!hora.isEmpty() && hora != u":" && !Geral::ValidaHora(hora))
        return Recusa { QStringLiteral("Hora ínválida"), CampoAcao::Hora };
    return std::nullopt;
}

// Inserts when a.idItem is 0 or less, otherwise updates that row. Validation runs before the
// transaction opens. Nothing is caught here, so a conflict or database error reaches the caller
// with its own text.
int gravaAcao(zk::data::Connection& c, const Contexto& ctx, Acao& a)
{
    if (const auto r = validaAcao(c, ctx, a))
        throw zk::ValidationError(r->mensagem, colunaDoCampo(r->campo));
    const Tabelas& t = tabelas(ctx.tipo);
    zk::data::Transaction tr(c);
    QVariant profissional;
    if (!a.profissional.isEmpty() && a.profissional != naoInformado()) {
        // An id already known is preferred because names can repeat; the lookup by name is for an
        // action that has only the text. If no active professional has that name, the column is
        // written as null.
        const int id = a.idProfissional > 0 ? a.idProfissional : idProfissionalAtivo(c, a.profissional);
        if (id > 0)
            profissional = id;
    }
    // Stays null unless the action is carried out, so removing the mark and saving also clears a
    // completion date stored earlier.
    QVariant realizacao;
    if (a.realizada && dataInformada(a.dataRealizacao))
        realizacao = momentoRealizacao(a.dataRealizacao, a.hora);
    const bool nova = a.idItem <= 0;
    const QVariantMap chave { { QStringLiteral("ID_EMPRESA"), ctx.idEmpresa },
        { QStringLiteral("ID_CRONOGRAMA"), ctx.idCronograma }, { QStringLiteral("ID_ITEM"), a.idItem } };
    // Compares the stored row with the snapshot from carregaAcao before anything is overwritten,
    // within the same transaction as the update. An Acao without a snapshot skips the comparison.
    if (!nova && !a.carregado.isEmpty())
        zk::data::requireUnchanged(c, t.itens, chave, a.carregado);
    const int id = nova ? int(Sql::nextId(c, t.geradorItem)) : a.idItem;
    // One parameter set serves both the insert and the update, so each statement has to use every
    // name in it. An empty type is stored as "N", and participants become 0 unless the action is
    // carried out, whatever the caller left in the field.
    zk::data::Params p { { QStringLiteral("E"), ctx.idEmpresa }, { QStringLiteral("K"), ctx.idCronograma },
        { QStringLiteral("I"), id }, { QStringLiteral("DI"), QDateTime(a.dataInicial, QTime(0, 0)) },
        { QStringLiteral("DF"), QDateTime(a.dataFinal, QTime(0, 0)) }, { QStringLiteral("P"), profissional },
        { QStringLiteral("T"), a.tipo.isEmpty() ? QStringLiteral("N") : a.tipo }, { QStringLiteral("R"), realizacao },
        { QStringLiteral("Q"), a.realizada ? a.qtdParticipantes : 0 },
        { QStringLiteral("PA"), a.palestrante.toUpper() }, { QStringLiteral("X"), a.descricao } };
    const bool pcmso = ctx.tipo == Tipo::PCMSO;
    if (nova) {
        Sql::exec(c,
            QStringLiteral("INSERT INTO %1 (ID_EMPRESA, ID_CRONOGRAMA, ID_ITEM, DATA_INICIAL, DATA_FINAL, "
                           "ID_PROFISSIONAL, TIPO, DATA_REALIZACAO, QTD_PARTICIPANTES, PALESTRANTE, %2%3) VALUES "
                           "(:E, :K, :I, :DI, :DF, :P, :T, :R, :Q, :PA, :X%4)")
                .arg(t.itens, t.texto, pcmso ? QStringLiteral(", ID_ATIVIDADE") : QString(),
                    pcmso ? QStringLiteral(", 1") : QString()),
            p);
    } else {
        Sql::exec(c,
            QStringLiteral("UPDATE %1 SET DATA_INICIAL = :DI, DATA_FINAL = :DF, ID_PROFISSIONAL = :P, TIPO = :T, "
                           "DATA_REALIZACAO = :R, QTD_PARTICIPANTES = :Q, PALESTRANTE = :PA, %2 = :X%3 "
                           "WHERE ID_EMPRESA = :E AND ID_CRONOGRAMA = :K AND ID_ITEM = :I")
                .arg(t.itens, t.texto, pcmso ? QStringLiteral(", ID_ATIVIDADE = 1") : QString()),
            p);
    }
    tr.commit();
    // Set after the commit: if the insert fails, the Acao still counts as new and a retry inserts
    // it instead of updating a row that does not exist.
    a.idItem = id;
    return id;
}

// Deletes by company, schedule and item together, so an item code from another schedule than the
// one in the context removes nothing.
void eliminaAcao(zk::data::Connection& c, const Contexto& ctx, int idItem)
{
    try {
        zk::data::Transaction tr(c);
        Sql::exec(c,
            QStringLiteral("DELETE FROM %1 WHERE ID_EMPRESA = :E AND ID_CRONOGRAMA = :K AND ID_ITEM = :I")
                .arg(tabelas(ctx.tipo).itens),
            { { QStringLiteral("E"), ctx.idEmpresa }, { QStringLiteral("K"), ctx.idCronograma },
                { QStringLiteral("I"), idItem } });
        tr.commit();
    } catch (const zk::Error& e) {
        throw zk::Error(QStringLiteral("Eliminação não processada."), e.detail().isEmpty() ? e.message() : e.detail());
    }
}

Acao carregaAcao(zk::data::Connection& c, const Contexto& ctx, int idItem)
{
    const Tabelas& t = tabelas(ctx.tipo);
    const QVariantMap chave { { QStringLiteral("ID_EMPRESA"), ctx.idEmpresa },
        { QStringLiteral("ID_CRONOGRAMA"), ctx.idCronograma }, { QStringLiteral("ID_ITEM"), idItem } };
    const QVariantMap r = zk::data::loadRow(c, t.itens, chave);
    // No row under this key is reported as a change by another user, since the item was there when
    // the caller got its code.
    if (r.isEmpty())
        throw zk::Error(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente."));
    Acao a;
    a.idItem = idItem;
    // The whole row is kept, not just the fields shown, and must go back unchanged to gravaAcao
    // for its comparison.
    a.carregado = r;
    a.descricao = r.value(t.texto).toString();
    a.dataInicial = dataDe(r.value(QStringLiteral("DATA_INICIAL")));
    a.dataFinal = dataDe(r.value(QStringLiteral("DATA_FINAL")));
    a.tipo = r.value(QStringLiteral("TIPO")).toString().trimmed();
    const QVariant real = r.value(QStringLiteral("DATA_REALIZACAO"));
    a.dataRealizacao = dataDe(real);
    // There is no stored flag for this: an action counts as carried out when it has a real
    // completion date, so a stored zero date reads as not done.
    a.realizada = dataInformada(a.dataRealizacao);
    a.hora = real.isNull() ? QString() : horaExibida(real.toDateTime());
    a.qtdParticipantes = r.value(QStringLiteral("QTD_PARTICIPANTES")).toInt();
    a.palestrante = r.value(QStringLiteral("PALESTRANTE")).toString();
    const QVariant prof = r.value(QStringLiteral("ID_PROFISSIONAL"));
    // Starts from "nobody" and replaces it only when the professional is still active. For an
    // inactive one the name and id stay unset, so saving the action again writes a null
    // professional, and one marked as carried out is refused until somebody is chosen.
    a.profissional = naoInformado();
    a.idProfissional = 0;
    if (!prof.isNull()) {
        const QVariant nome = Sql::value(c,
            QStringLiteral("SELECT NOME FROM MEDICO WHERE ID_MEDICO = :M AND (INATIVO IS NULL OR INATIVO <> 1)"),
            { { QStringLiteral("M"), prof } });
        if (!nome.isNull()) {
            a.profissional = nome.toString();
            a.idProfissional = prof.toInt();
        }
    }
    return a;
}

// Lists the schedule's actions in code order; a text that is not blank narrows them to those
// containing it. The positions read below follow the SELECT list.
QList<ItemLista> acoes(zk::data::Connection& c, const Contexto& ctx, const QString& texto)
{
    const Tabelas& t = tabelas(ctx.tipo);
    QString sql = QStringLiteral("SELECT ID_ITEM, %1, DATA_INICIAL, DATA_FINAL FROM %2 WHERE ID_EMPRESA = :E AND "
                                 "ID_CRONOGRAMA = :K")
                      .arg(t.texto, t.itens);
    zk::data::Params p { { QStringLiteral("E"), ctx.idEmpresa }, { QStringLiteral("K"), ctx.idCronograma } };
    if (!texto.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND %1 COLLATE WIN_PTBR CONTAINING :T").arg(t.texto);
        p.insert(QStringLiteral("T"), texto.trimmed());
    }
    sql += QStringLiteral(" ORDER BY ID_ITEM");
    QList<ItemLista> l;
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        l << ItemLista { r.value(0).toInt(), r.value(1).toString(), dataDe(r.value(2)), dataDe(r.value(3)) };
    return l;
}

// Proposes the last day of the starting month: 10/04/2025 gives 30/04/2025. An invalid start gives
// an invalid date.
QDate dataFinalPadrao(const QDate& dataInicial)
{
    if (!dataInicial.isValid())
        return {};
    return QDate(dataInicial.year(), dataInicial.month(), Geral::UltDiaDoMes(dataInicial));
}

// Joins date and time into the single value stored in DATA_REALIZACAO: 05/03/2025 with "14:30"
// becomes 05/03/2025 14:30:00. A missing, ":" or invalid time gives midnight, and an invalid date
// gives an invalid result.
QDateTime momentoRealizacao(const QDate& data, const QString& hora)
{
    const QString h = hora.trimmed();
    if (!data.isValid())
        return {};
    if (h.isEmpty() || h == u":" || !Geral::ValidaHora(h))
        return QDateTime(data, QTime(0, 0));
    const QStringList partes = h.split(u':');
    return QDateTime(data, QTime(partes.value(0).toInt(), partes.value(1).toInt(), 0));
}

// The counterpart of momentoRealizacao: midnight is what that function stores when no time was
// given, so it is shown as empty rather than "00:00".
QString horaExibida(const QDateTime& realizacao)
{
    if (!realizacao.isValid() || realizacao.time().hour() == 0)
        return {};
    return realizacao.time().toString(QStringLiteral("hh:mm"));
}

QString textoImportado(const QString& atual, const QString& catalogo)
{
    // The carriage return puts the catalogue text on a new line. The outer trim removes it again
    // when either side is empty, so importing "Palestra" into an empty field gives just
    // "Palestra".
    return (atual + QChar(13) + catalogo.trimmed()).trimmed();
}

// The code as second sort key keeps people with the same name in a fixed order, the lowest code
// first, which is also the one idProfissionalAtivo picks among active people of that name.
QList<Profissional> profissionais(zk::data::Connection& c)
{
    QList<Profissional> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE TIPO IN ('M', 'T', 'E') AND (INATIVO IS NULL OR "
                            "INATIVO <> 1) ORDER BY NOME, ID_MEDICO")))
        l << Profissional { r.value(0).toInt(), r.value(1).toString() };
    return l;
}

// The name must match as stored. Of several active people with it, the lowest code is returned;
// with none the result is 0, which gravaAcao treats as no professional.
int idProfissionalAtivo(zk::data::Connection& c, const QString& nome)
{
    return Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_MEDICO FROM MEDICO WHERE NOME = :N AND (INATIVO IS NULL OR INATIVO <> 1) "
                       "ORDER BY ID_MEDICO"),
        { { QStringLiteral("N"), nome } })
        .toInt();
}

// Names its field by column, "DESCRICAO", unlike gravaAcao, whose errors carry a CampoAcao number.
void validaAtividade(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a descrição."), QStringLiteral("DESCRICAO"));
}

QString textoAtividade(zk::data::Connection& c, int idEmpresa, int idAtividade)
{
    return Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM ATIVIDADES WHERE ID_EMPRESA = :E AND ID_ATIVIDADE = :A"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("A"), idAtividade } })
        .toString();
}

} // namespace Cronogramas
