/*
 * Loads, checks, saves and removes the services of a contract together with their price items,
 * receivables and the contract's total. contrato reads the contract and a snapshot of the columns
 * the save relies on; the screen's values travel as a column map that validaGravacao normalises
 * and plano turns into a payment plan. grava then compares the snapshots with the database, writes
 * items and service row, has Receber rebuild the receivables and sums the total again, all in one
 * transaction. Items belong to two service codes only, and item lists are kept free of repeated
 * codes and sorted by description.
 */
#include "contracts/ServicosContrato.h"

#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;
using zk::ValidationError;

namespace ServicosContrato {

namespace {

const QString kPcmso = QStringLiteral("PCMSO");
const QString kComplement = QStringLiteral("COMPLEMENT");

// The kind tags of "PCMSO" in the order a new service receives them, each
// with the record's exam type it prices.
const QList<std::pair<const char*, const char*>>& tags()
{
    // The first half is the item code stored with the price, the second the key that gives its
    // description in itensGravados. The keys do not follow the list order (RET has 3, MUD has 2),
    // so they cannot be derived from the position.
    static const QList<std::pair<const char*, const char*>> t { { "ADM", "0" }, { "PER", "1" }, { "RET", "3" },
        { "MUD", "2" }, { "DEM", "4" }, { "AVA", "5" }, { "ESP", "6" }, { "ASS", "A" }, { "REP", "R" } };
    return t;
}

// The columns of the service row the save writes (the key aside).
const QStringList& colunasGravadas()
{
    // This one list drives the INSERT, the UPDATE and the comparison with the row as loaded. A
    // column added here must therefore also be in the loaded values and in the map given to grava,
    // where a missing name would be bound as an empty value.
    static const QStringList c { QStringLiteral("QTD_PARC"), QStringLiteral("VLR_TOTAL"), QStringLiteral("VLR_PARCELA"),
        QStringLiteral("VLR_ENTRADA"), QStringLiteral("AVISTA"), QStringLiteral("DETALHAMENTO"),
        QStringLiteral("DATA_PRIMEIRA_PARCELA"), QStringLiteral("ENTRADA"), QStringLiteral("DATA_DA_ENTRADA"),
        QStringLiteral("DATA_PGTO_AVISTA"), QStringLiteral("NAO_MOSTRAR_NO_CONT"), QStringLiteral("VALOR_FIXO") };
    return c;
}

// A NULL that keeps its type, for columns the save has to clear.
QVariant nulo(QMetaType::Type t)
{
    return QVariant(QMetaType(t));
}

QDate data(const QVariant& v)
{
    if (v.isNull())
        return {};
    // The value may arrive as a plain date or as a date with time, and both end as a date.
    // 30/12/1899 gives an empty date, while 31/12/1899 is kept.
    const QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
    // The zero date of older rows is no date.
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

Moeda moeda(const QVariant& v)
{
    return v.isNull() ? Moeda() : Moeda::fromDouble(v.toDouble());
}

// Only a capital S counts, with surrounding blanks ignored; a missing column, NULL or 'N' is off.
bool marcado(const QVariantMap& v, const char* coluna)
{
    return v.value(QString::fromLatin1(coluna)).toString().trimmed() == u"S";
}

// The contract's columns the save computes with: the client the
// receivables name, the start and due day the plan is checked against, and
// the per-employee-month rule that refuses a "PCMSO" service.
const QStringList& colunasDoContrato()
{
    // contrato copies these columns into `carregado` and grava compares the same ones, so the two
    // sides cannot drift apart when the list changes.
    static const QStringList c { QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("DATA_INICIO"),
        QStringLiteral("DIA_VENCIMENTO"), QStringLiteral("CALCULO_POR_FUNC_MES") };
    return c;
}

QVariantMap chave(const Contrato& k, const QString& codigo)
{
    return { { QStringLiteral("E"), k.receber.idEmpresa }, { QStringLiteral("K"), k.receber.idContrato },
        { QStringLiteral("S"), codigo } };
}

// The catalogue is searched across companies and the lowest company number wins, so the price may
// come from another company than the contract's. `achou` tells a missing exam from one without a
// price, which comes back with a value of 0.
Item doCatalogo(zk::data::Connection& c, const QString& codigo, bool& achou)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 DESCRICAO, VALOR FROM TIPO_EXAME WHERE CODIGO = :C ORDER BY ID_EMPRESA"),
        { { QStringLiteral("C"), codigo } });
    achou = !r.empty();
    if (!achou)
        return {};
    return { codigo, r.front().value(QStringLiteral("DESCRICAO")).toString(),
        moeda(r.front().value(QStringLiteral("VALOR"))) };
}

// Has to run after the service row is written or deleted, in the same transaction, because it sums
// what the table holds at that moment. With no service left the COALESCE makes the total 0 instead
// of NULL. Services of 300.00 and 150.00 store 450.00 in the contract.
Moeda atualizaTotal(zk::data::Connection& c, const Contrato& k)
{
    const QVariantMap p { { QStringLiteral("E"), k.receber.idEmpresa }, { QStringLiteral("K"), k.receber.idContrato } };
    const Moeda total = moeda(Sql::value(c,
        QStringLiteral("SELECT COALESCE(SUM(VLR_TOTAL), 0) FROM CONTRATO_SERVICOS "
                       "WHERE ID_EMPRESA = :E AND CODIGO_CONTRATO = :K"),
        p));
    // The sum's parameters plus the total: a separate map, so that the first query is not given a
    // name it does not use.
    QVariantMap q = p;
    q.insert(QStringLiteral("T"), total.toDouble());
    Sql::exec(c, QStringLiteral("UPDATE CONTRATO SET VLR_TOTAL = :T WHERE ID_EMPRESA = :E AND ID_CONTRATO = :K"), q);
    return total;
}

} // namespace

RegistryPesquisa::Lista listagem(int idEmpresa, int idContrato)
{
    RegistryPesquisa::Lista l;
    l.tabela = QStringLiteral("V_CONTRATO_SERVICOS");
    // The three key columns together identify one service row; the fixed condition holds the first
    // two, so the list shows one contract only.
    l.chave = { QStringLiteral("ID_EMPRESA"), QStringLiteral("CODIGO_CONTRATO"), QStringLiteral("CODIGO_SERVICO") };
    l.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA AND CODIGO_CONTRATO = :CONTRATO");
    l.parametros = { { QStringLiteral("EMPRESA"), idEmpresa }, { QStringLiteral("CONTRATO"), idContrato } };
    return l;
}

void garanteServicosPadrao(zk::data::Connection& c, int idEmpresa)
{
    static const QList<std::pair<const char*, const char*>> padrao { { "AVA", "AVALIAÇÃO CLÍNICA" },
        { "ATE", "ATESTADO APTIDÃO FÍSICA" }, { "HOM", "HOMOLOGAÇÃO" }, { "PNE", "LAUDO DE PESSOA COM DEFICIÊNCIA" },
        { "ASS", "ASSESSORIA" }, { "APR", "ANÁLISE PRELIMINAR DE RISCOS" },
        // The two services that carry price items; the delivered database
        // has them in company 1 only.
        { "PCMSO", "PCMSO" }, { "COMPLEMENT", "EXAMES COMPLEMENTARES" } };
    // Each code has a transaction of its own, so a failure costs that code only and the ones
    // before it stay committed. Existing rows are left as they are, including a description
    // changed by the office, which makes the call repeatable.
    for (const auto& [codigo, descricao] : padrao) {
        const QVariantMap p { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), QString::fromLatin1(codigo) },
            { QStringLiteral("D"), QString::fromUtf8(descricao) } };
        try {
            zk::data::Transaction t(c);
            if (!Sql::value(c, QStringLiteral("SELECT 1 FROM SERVICOS WHERE ID_EMPRESA = :E AND CODIGO = :C"), p)
                     .isValid())
                Sql::exec(c,
                    QStringLiteral("INSERT INTO SERVICOS (ID_EMPRESA, CODIGO, CENTRO_CUSTO, DESCRICAO) "
                                   "VALUES (:E, :C, 1, :D)"),
                    p);
            t.commit();
        } catch (const zk::Error&) {
            // Another desk made it meanwhile, or the row cannot be written:
            // the screen works without it and the next code is still tried.
        }
    }
}

// Reads a contract as the service screens need it. The client is joined from the left, so a
// contract whose client row is gone still loads, with an empty name. A contract that does not
// exist throws instead of giving an empty record.
Contrato contrato(zk::data::Connection& c, int idEmpresa, int idContrato)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT C.CODIGO_CLIENTE, K.RAZAO_SOCIAL, C.DATA_INICIO, C.DATA_FIM, C.DIA_VENCIMENTO, "
                       "C.VLR_TOTAL, C.ILIMITADO, C.CALCULO_POR_FUNC_MES, C.QTD_EXAMES FROM CONTRATO C "
                       "LEFT JOIN CLIENTE K ON K.ID_CLIENTE = C.CODIGO_CLIENTE "
                       "WHERE C.ID_EMPRESA = :E AND C.ID_CONTRATO = :K"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idContrato } });
    if (r.empty())
        throw zk::Error(QStringLiteral("O contrato %1 não existe mais no banco de dados.").arg(idContrato));
    const QSqlRecord& l = r.front();
    Contrato k;
    k.receber.idEmpresa = idEmpresa;
    k.receber.idContrato = idContrato;
    k.receber.idCliente = l.value(QStringLiteral("CODIGO_CLIENTE")).toInt();
    k.receber.nomeCliente = l.value(QStringLiteral("RAZAO_SOCIAL")).toString();
    k.receber.inicio = data(l.value(QStringLiteral("DATA_INICIO")));
    k.receber.diaVencimento = l.value(QStringLiteral("DIA_VENCIMENTO")).toInt();
    k.fim = data(l.value(QStringLiteral("DATA_FIM")));
    k.total = moeda(l.value(QStringLiteral("VLR_TOTAL")));
    k.ilimitado = l.value(QStringLiteral("ILIMITADO")).toString().trimmed() == u"S";
    k.porFuncionarioMes = l.value(QStringLiteral("CALCULO_POR_FUNC_MES")).toString().trimmed() == u"S";
    k.creditos = l.value(QStringLiteral("QTD_EXAMES")).toInt();
    // The raw values are kept, not the converted ones above, since the save compares them with the
    // row in the database.
    for (const QString& col : colunasDoContrato())
        k.carregado.insert(col, l.value(col));
    // Counts the client's employees that are neither dismissed nor transferred; either mark may be
    // NULL or empty when it is not set.
    k.empregados = Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :C "
                       "AND (DEMITIDO IS NULL OR DEMITIDO = '') AND (TRANSF IS NULL OR TRANSF = '')"),
        { { QStringLiteral("C"), k.receber.idCliente } })
                       .toInt();
    return k;
}

// A part of either code is enough here: "PCM" or "COMP" already shows the items, while gravaItens
// below wants the whole code. The empty test is needed because each string contains the empty one.
bool mostraItens(const QString& codigo)
{
    const QString c = codigo.trimmed();
    return !c.isEmpty() && (kPcmso.contains(c) || kComplement.contains(c));
}

// Decides in grava whether the item table is touched at all, hence the exact comparison.
bool gravaItens(const QString& codigo)
{
    const QString c = codigo.trimmed();
    return c == kPcmso || c == kComplement;
}

// nullopt means the service is not registered for the company; a registered one without a
// description gives an empty text. validaGravacao relies on that difference.
std::optional<QString> descricaoServico(zk::data::Connection& c, int idEmpresa, const QString& codigo)
{
    const auto r = Sql::rows(c, QStringLiteral("SELECT DESCRICAO FROM SERVICOS WHERE ID_EMPRESA = :E AND CODIGO = :C"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), codigo.trimmed() } });
    if (r.empty())
        return std::nullopt;
    return r.front().value(QStringLiteral("DESCRICAO")).toString();
}

// Asks only for the "PCMSO" service, which needs at least one exam of that kind in the company's
// catalogue; other codes pass without a query.
QString recusaServico(zk::data::Connection& c, int idEmpresa, const QString& codigo)
{
    if (codigo.trimmed() != kPcmso)
        return {};
    const bool tem = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 1 FROM TIPO_EXAME WHERE ID_EMPRESA = :E AND CODIGO_SERVICO = 'PCMSO'"),
        { { QStringLiteral("E"), idEmpresa } })
                         .isValid();
    return tem ? QString() : QStringLiteral("Não existem itens cadastrados no serviço PCMSO.");
}

// Stable, so items with equal descriptions keep the order in which they came.
void ordena(Itens& itens)
{
    std::stable_sort(itens.begin(), itens.end(),
        [](const Item& a, const Item& b) { return Geral::MenorTexto(a.descricao, b.descricao); });
}

// The first item with a code wins: adding it again, even at another price, changes nothing and
// gives false. The codes are compared as they stand, so callers trim them first.
bool adiciona(Itens& itens, const Item& item)
{
    if (std::any_of(itens.cbegin(), itens.cend(), [&](const Item& i) { return i.codigo == item.codigo; }))
        return false;
    itens << item;
    ordena(itens);
    return true;
}

// The proposal for a new service. "PCMSO" starts from the fixed tags and other codes from the
// company's standard exams; both are then looked up in the catalogue, and a code not found there
// is dropped without notice. Insertion through adiciona leaves the result sorted, so the tag order
// does not survive in it.
Itens itensPadrao(zk::data::Connection& c, int idEmpresa, const QString& codigo)
{
    QStringList codigos;
    if (codigo.trimmed() == kPcmso) {
        for (const auto& t : tags())
            codigos << QString::fromLatin1(t.first);
    } else {
        const auto r = Sql::rows(c, QStringLiteral("SELECT CODIGO FROM EXAMES_PADRAO WHERE ID_EMPRESA = :E"),
            { { QStringLiteral("E"), idEmpresa } });
        for (const auto& l : r)
            codigos << l.value(QStringLiteral("CODIGO")).toString().trimmed();
    }
    Itens itens;
    for (const QString& k : codigos) {
        bool achou = false;
        const Item i = doCatalogo(c, k, achou);
        if (achou)
            adiciona(itens, i);
    }
    return itens;
}

Itens itensGravados(
    zk::data::Connection& c, int idEmpresa, int idContrato, const QString& codigo, zk::data::LoadedList* carregada)
{
    const QString servico = codigo.trimmed();
    // One read gives the list shown and the list the save compares.
    const zk::data::LoadedList r = zk::data::loadList(c, QStringLiteral("CONTRATOS_SERV_ITENS"),
        { { QStringLiteral("ID_EMPRESA"), idEmpresa }, { QStringLiteral("ID_CONTRATO"), idContrato },
            { QStringLiteral("ID_SERVICO"), servico } },
        { QStringLiteral("CODIGO"), QStringLiteral("VALOR") });
    // The caller has to hand this list back to grava unchanged, as it is what the item comparison
    // is made against.
    if (carregada)
        *carregada = r;
    Itens itens;
    for (const QVariantMap& l : r.rows) {
        Item i;
        i.codigo = l.value(QStringLiteral("CODIGO")).toString().trimmed();
        i.valor = moeda(l.value(QStringLiteral("VALOR")));
        // The tags of "PCMSO" are described through their exam type and need no query, while other
        // services look the exam up in the company. A tag outside the list keeps its price and
        // shows an empty description.
        if (servico == kPcmso) {
            const auto t = std::find_if(
                tags().cbegin(), tags().cend(), [&](const auto& p) { return i.codigo == QLatin1String(p.first); });
            if (t != tags().cend())
                i.descricao = Geral::RetornaDescExame(QString::fromLatin1(t->second));
        } else {
            i.descricao = Geral::RetornaDescExameCompl(c, idEmpresa, i.codigo);
        }
        adiciona(itens, i);
    }
    return itens;
}

// Builds the item for an exam the operator picked. A description given by the caller is used as it
// is and spares the lookup. An exam missing from the company's catalogue, or held there as a
// "PCMSO" one, gives a price of 0.
Item itemDoExame(zk::data::Connection& c, int idEmpresa, const QString& codigoExame, const QString& descricao)
{
    Item i;
    i.codigo = codigoExame.trimmed();
    i.descricao = descricao.isEmpty() ? Geral::RetornaDescExameCompl(c, idEmpresa, i.codigo) : descricao;
    i.valor = moeda(Sql::value(c,
        QStringLiteral("SELECT FIRST 1 VALOR FROM TIPO_EXAME WHERE ID_EMPRESA = :E AND CODIGO = :C "
                       "AND (CODIGO_SERVICO IS NULL OR CODIGO_SERVICO <> 'PCMSO')"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), i.codigo } }));
    return i;
}

QList<ExameEscopo> examesDoEscopo(zk::data::Connection& c, int idCliente, int anoBase)
{
    // DISTINCT works on code and description together, so one exam described differently in two
    // companies still comes back twice. The loop below settles that by code and keeps the first
    // description read.
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT DISTINCT T.CODIGO, T.DESCRICAO FROM ESCOPO_PCMSO P "
                       "JOIN ESCOPO_EXAMES X ON X.ID_ESCOPO = P.ID_ESCOPO "
                       "JOIN TIPO_EXAME T ON T.CODIGO = X.ID_EXAME "
                       "WHERE P.ID_CLIENTE = :C AND P.ANO_BASE = :A"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase } });
    QList<ExameEscopo> l;
    for (const auto& linha : r) {
        const QString codigo = linha.value(QStringLiteral("CODIGO")).toString().trimmed();
        // The catalogue may hold the exam in several companies: listed once.
        if (std::none_of(l.cbegin(), l.cend(), [&](const ExameEscopo& e) { return e.codigo == codigo; }))
            l << ExameEscopo { codigo, linha.value(QStringLiteral("DESCRICAO")).toString() };
    }
    std::stable_sort(l.begin(), l.end(),
        [](const ExameEscopo& a, const ExameEscopo& b) { return Geral::MenorTexto(a.descricao, b.descricao); });
    return l;
}

// The one translation from column names to plan, used by the screen's recalculation, the checks
// and the save alike. Missing or NULL columns become 0, off or an empty date. The down payment is
// copied even when its flag is off, so callers have to clear or ignore it.
Receber::Plano plano(const QVariantMap& v)
{
    Receber::Plano p;
    p.total = moeda(v.value(QStringLiteral("VLR_TOTAL")));
    p.avista = marcado(v, "AVISTA");
    p.dataAvista = data(v.value(QStringLiteral("DATA_PGTO_AVISTA")));
    p.entrada = marcado(v, "ENTRADA");
    p.valorEntrada = moeda(v.value(QStringLiteral("VLR_ENTRADA")));
    p.dataEntrada = data(v.value(QStringLiteral("DATA_DA_ENTRADA")));
    p.parcelas = v.value(QStringLiteral("QTD_PARC")).toInt();
    p.primeiraParcela = data(v.value(QStringLiteral("DATA_PRIMEIRA_PARCELA")));
    return p;
}

// Keeps the instalment value in step while the operator types, changing the map in place. A total
// of zero clears the down payment, count and instalment. With a total but no count yet, the value
// shown before is left alone.
void recalculaParcela(QVariantMap& v)
{
    const Receber::Plano p = plano(v);
    if (p.total <= Moeda()) {
        v.insert(QStringLiteral("VLR_ENTRADA"), 0);
        v.insert(QStringLiteral("QTD_PARC"), 0);
        v.insert(QStringLiteral("VLR_PARCELA"), 0);
        return;
    }
    if (p.parcelas <= 0)
        return;
    // A down payment counts only with its flag on: 1000.00 in 3 with 100.00 down gives 300.00, and
    // with the flag off 333.33.
    v.insert(QStringLiteral("VLR_PARCELA"),
        Receber::valorParcela(p.total, p.entrada ? p.valorEntrada : Moeda(), p.parcelas).toDouble());
}

// Checks the typed row and then rewrites it in the form to be stored. Apart from the service code,
// `v` is not changed until the last check has passed, so a refusal leaves the operator's other
// fields as typed. The result is the question for an undated single payment, which the caller must
// put before saving.
std::optional<QString> validaGravacao(
    zk::data::Connection& c, const Contrato& k, QVariantMap& v, bool incluindo, const QDate& hoje)
{
    const QString codigo = v.value(QStringLiteral("CODIGO_SERVICO")).toString().trimmed().toUpper();
    if (codigo.isEmpty())
        throw ValidationError(QStringLiteral("Favor informar o Servico Prestado"), QStringLiteral("CODIGO_SERVICO"));
    // Stored trimmed and in capitals: " pcmso" becomes "PCMSO". The comparisons below and the key
    // in grava are made with this form.
    v.insert(QStringLiteral("CODIGO_SERVICO"), codigo);
    const Moeda total = moeda(v.value(QStringLiteral("VLR_TOTAL")));
    if (codigo == u"AVA" && total <= Moeda())
        throw ValidationError(
            QStringLiteral("Favor informar o valor total da Avaliação clínica"), QStringLiteral("VLR_TOTAL"));
    if (codigo == u"ASS" && total <= Moeda())
        throw ValidationError(
            QStringLiteral("Favor informar o valor total da Assessoria"), QStringLiteral("VLR_TOTAL"));
    if (!descricaoServico(c, k.receber.idEmpresa, codigo))
        throw ValidationError(QStringLiteral("Serviço não cadastrado"), QStringLiteral("CODIGO_SERVICO"));
    Receber::Plano p = plano(v);
    // A plan the operator switched off keeps no values of its own.
    if (!p.entrada)
        p.valorEntrada = Moeda();
    const std::optional<QString> pergunta = Receber::validaPlano(p, k.receber, hoje);
    if (k.porFuncionarioMes && codigo == kPcmso)
        throw ValidationError(QStringLiteral("Este contrato possui a opção CALCULAR POR FUNCIONÁRIO MÊS,\n"
                                             "dessa forma não é possível lançar nenhum serviço PCMSO."),
            QStringLiteral("CODIGO_SERVICO"));
    // Only an inclusion looks for an existing row, as an alteration would find its own.
    if (incluindo
        && Sql::value(c,
            QStringLiteral("SELECT 1 FROM CONTRATO_SERVICOS WHERE ID_EMPRESA = :E AND CODIGO_CONTRATO = :K "
                           "AND CODIGO_SERVICO = :S"),
            chave(k, codigo))
               .isValid())
        throw ValidationError(QStringLiteral("Este serviço já está lançado."), QStringLiteral("CODIGO_SERVICO"));
    v.insert(QStringLiteral("ENTRADA"), p.entrada ? QStringLiteral("S") : QStringLiteral("N"));
    if (!p.entrada)
        v.insert(QStringLiteral("VLR_ENTRADA"), 0);
    // The fields of the form not chosen are emptied, so that a plan changed from instalments to a
    // single payment, or back, keeps no old dates or counts. This comes after the down payment
    // lines above because a single payment switches that off as well.
    if (p.avista) {
        v.insert(QStringLiteral("AVISTA"), QStringLiteral("S"));
        v.insert(QStringLiteral("QTD_PARC"), 0);
        v.insert(QStringLiteral("DATA_PRIMEIRA_PARCELA"), nulo(QMetaType::QDateTime));
        v.insert(QStringLiteral("VLR_ENTRADA"), 0);
        v.insert(QStringLiteral("ENTRADA"), QStringLiteral("N"));
        v.insert(QStringLiteral("DATA_DA_ENTRADA"), nulo(QMetaType::QDateTime));
    } else {
        v.insert(QStringLiteral("AVISTA"), QStringLiteral("N"));
        v.insert(QStringLiteral("DATA_PGTO_AVISTA"), nulo(QMetaType::QDateTime));
    }
    // Read again from the cleaned map: the earlier plan may still hold a down payment and count
    // that were just cleared. 1200.00 with 200.00 down in 4 stores 250.00, and a single payment
    // stores 0.
    const Receber::Plano fim = plano(v);
    v.insert(QStringLiteral("VLR_PARCELA"),
        fim.avista ? 0.0 : Receber::valorParcela(fim.total, fim.valorEntrada, fim.parcelas).toDouble());
    return pergunta;
}

int movimentos(zk::data::Connection& c, const Contrato& k, const QString& codigo)
{
    return Receber::movimentosDoServico(c, k.receber, codigo.trimmed());
}

// Writes the service in a fixed order: contract lock, service row and item comparison, items,
// service row, receivables, contract total. An exception along the way leaves before the commit.
// `valores` is not changed; the normalised copy is what gets stored. The return value is the
// contract's new total.
Moeda grava(zk::data::Connection& c, const Contrato& k, const QVariantMap& valores, const Itens& itens, bool incluindo,
    const QVariantMap& carregados, const QDate& hoje, int movimentosConfirmados,
    const zk::data::LoadedList& itensCarregados)
{
    QVariantMap v = valores;
    // The checks again, on what the database holds now; the screen asked
    // the single-payment question before.
    validaGravacao(c, k, v, incluindo, hoje);
    const QString codigo = v.value(QStringLiteral("CODIGO_SERVICO")).toString();
    const QVariantMap chaveLinha { { QStringLiteral("ID_EMPRESA"), k.receber.idEmpresa },
        { QStringLiteral("CODIGO_CONTRATO"), k.receber.idContrato }, { QStringLiteral("CODIGO_SERVICO"), codigo } };
    zk::data::Transaction t(c);
    // The contract as the screen read it, locked until the commit: a move to
    // another client meanwhile would have the receivables written for the
    // former one.
    zk::data::requireUnchanged(c, QStringLiteral("CONTRATO"),
        { { QStringLiteral("ID_EMPRESA"), k.receber.idEmpresa },
            { QStringLiteral("ID_CONTRATO"), k.receber.idContrato } },
        k.carregado, colunasDoContrato());
    if (!incluindo) {
        // The service row locked first: the saves of its item list take turns.
        zk::data::requireUnchanged(c, QStringLiteral("CONTRATO_SERVICOS"), chaveLinha, carregados, colunasGravadas());
        if (gravaItens(codigo))
            zk::data::requireListUnchanged(c, itensCarregados);
    }
    // For other services `itens` is ignored and the item table is not touched. For these two the
    // list replaces the stored one whole, so an item absent from it is removed and an empty list
    // leaves none.
    if (gravaItens(codigo)) {
        Geral::DeletaItens(c, k.receber.idEmpresa, k.receber.idContrato, codigo);
        Itens ordenados = itens;
        ordena(ordenados);
        for (const Item& i : ordenados)
            Sql::exec(c,
                QStringLiteral("INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, CODIGO, VALOR) "
                               "VALUES (:E, :K, :S, :C, :V)"),
                { { QStringLiteral("E"), k.receber.idEmpresa }, { QStringLiteral("K"), k.receber.idContrato },
                    { QStringLiteral("S"), codigo }, { QStringLiteral("C"), i.codigo },
                    { QStringLiteral("V"), i.valor.toDouble() } });
    }
    // The map keys double as column and parameter names, so one set of bindings serves both
    // statements. `cols` holds the key and the written columns, `sets` only the written ones,
    // which keeps an alteration from changing its key.
    QVariantMap p = chaveLinha;
    QStringList cols = chaveLinha.keys(), sets;
    for (const QString& col : colunasGravadas()) {
        p.insert(col, v.value(col));
        cols << col;
        sets << QStringLiteral("%1 = :%1").arg(col);
    }
    // The billing type is given once, at the inclusion; an alteration does not name the column and
    // leaves what is stored.
    if (incluindo) {
        p.insert(QStringLiteral("TIPO_FATURAMENTO"), QStringLiteral("M"));
        cols << QStringLiteral("TIPO_FATURAMENTO");
        // The second join puts the colon between the names and the pattern supplies the first:
        // columns A and B give "(A, B) VALUES (:A, :B)".
        Sql::exec(c,
            QStringLiteral("INSERT INTO CONTRATO_SERVICOS (%1) VALUES (:%2)")
                .arg(cols.join(QStringLiteral(", ")), cols.join(QStringLiteral(", :"))),
            p);
    } else {
        // A count other than one means the row was not there to be updated; without this test the
        // receivables would be written for a service that does not exist.
        if (Sql::execAffected(c,
                QStringLiteral("UPDATE CONTRATO_SERVICOS SET %1 WHERE ID_EMPRESA = :ID_EMPRESA "
                               "AND CODIGO_CONTRATO = :CODIGO_CONTRATO AND CODIGO_SERVICO = :CODIGO_SERVICO")
                    .arg(sets.join(QStringLiteral(", "))),
                p)
            != 1)
            throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    }
    // The plan comes from the normalised map, where a down payment switched off is already zero,
    // as the receivables need it. This call also refuses the save when the cash-book count does
    // not agree with the confirmed one, which abandons the items and row written above.
    Receber::regenera(c, k.receber, codigo, descricaoServico(c, k.receber.idEmpresa, codigo).value_or(QString()),
        plano(v), hoje, movimentosConfirmados);
    const Moeda total = atualizaTotal(c, k);
    t.commit();
    return total;
}

// Removes receivables and items before the service row they belong to, then sums the contract
// again without it. If the row is already gone the exception comes before the commit, so the
// deletes before it are not committed on their own.
Moeda elimina(zk::data::Connection& c, const Contrato& k, const QString& codigo)
{
    const QString s = codigo.trimmed();
    zk::data::Transaction t(c);
    Geral::DeletaReceber(c, k.receber.idEmpresa, k.receber.idContrato, s);
    Geral::DeletaItens(c, k.receber.idEmpresa, k.receber.idContrato, s);
    if (Sql::execAffected(c,
            QStringLiteral("DELETE FROM CONTRATO_SERVICOS WHERE ID_EMPRESA = :E AND CODIGO_CONTRATO = :K "
                           "AND CODIGO_SERVICO = :S"),
            chave(k, s))
        != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    const Moeda total = atualizaTotal(c, k);
    t.commit();
    return total;
}

} // namespace ServicosContrato
