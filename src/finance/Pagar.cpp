/*
 * Loads, checks, saves and settles payables: open ones are rows of PAGAR, payments become
 * cash-book rows in MOVIMENTACAO. carrega() reads a row as a column map and titulo() turns it into
 * a Titulo; the same map goes back to grava(), baixa(), baixaRateada() or elimina(), where
 * confere() compares it with the stored row before anything is written. Settlements build their
 * rows from shared helpers such as base() and linhaMulta(), and insereMovimento() stores them.
 * Writers that may need the expenses account run under repeteSeContaCriada(). For the list,
 * resolve() must turn the filter's names into codes before consulta() uses them.
 */
#include "finance/Pagar.h"

#include "core/GeralDatas.h"
#include "core/GeralTextos.h"
#include "core/Instalacao.h"
#include "finance/LeituraValores.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace Sql = zk::data::Sql;

namespace Pagar {

namespace {

// Bind names shared by the statements below: E carries the company and K the code of the row.
const QString kE = QStringLiteral("E");
const QString kK = QStringLiteral("K");

// Amounts are bound as doubles; the sums are done in Moeda before this point, so the conversion
// comes last.
QVariant dinheiro(Moeda m)
{
    return m.toDouble();
}

// An invalid date is bound as a null of type QDate, so the column gets NULL while the parameter
// keeps its type.
QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// Zero and negative codes mean "none" and are stored as NULL. titulo() reads such a NULL back as
// 0, so the round trip keeps the meaning.
QVariant inteiro(int v)
{
    return v > 0 ? QVariant(v) : QVariant(QMetaType(QMetaType::Int));
}

using LeituraValores::moeda;

// The key that loadRow and requireUnchanged both get, so the row checked is the row that was
// loaded.
QVariantMap chave(int empresa, int codigo)
{
    return { { QStringLiteral("ID_EMPRESA"), empresa }, { QStringLiteral("CODIGO"), codigo } };
}

// The columns a cash-book row may be written with.
const QSet<QString>& colunasMovimento()
{
    // insereMovimento() refuses a key outside this set. ID_EMPRESA and CODIGO are left out because
    // it writes them itself, so a row map that held either would be refused instead of naming the
    // column twice. A new cash-book column must be added here before a writer can use it.
    static const QSet<QString> s { QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("CODIGO_CENTRO_CUSTO"),
        QStringLiteral("DOCUMENTO"), QStringLiteral("VALOR"), QStringLiteral("CODIGO_FORNECEDOR"),
        QStringLiteral("CODIGO_CONTA"), QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("VALOR_ORIGEM"),
        QStringLiteral("MULTA"), QStringLiteral("JUROS"), QStringLiteral("DESCONTO"), QStringLiteral("TIPO_MOVIMENTO"),
        QStringLiteral("LCTO_CORRESP"), QStringLiteral("ID_HISTORICO"), QStringLiteral("OBS"), QStringLiteral("OUTROS"),
        QStringLiteral("CENTRO_CUSTO_ORIGINAL"), QStringLiteral("COD_RATEIO"), QStringLiteral("VALOR_ORIGEM_RATEIO"),
        QStringLiteral("FORMA_PAGAMENTO"), QStringLiteral("FORMA_NUMERO_CHEQUE"),
        QStringLiteral("FORMA_CONTA_CORRENTE"), QStringLiteral("FORMA_AGENCIA"), QStringLiteral("PARCIAL"),
        QStringLiteral("PARCIAL_CODIGO"), QStringLiteral("PARCIAL_VLR_ORIGINAL"), QStringLiteral("FORMA_BANCO"),
        QStringLiteral("DOCUMENTO_DATA_EMISSAO"), QStringLiteral("LCTO_PRINCIPAL"), QStringLiteral("ID_BAIXA") };
    return s;
}

// Inserts one cash-book row; returns its CODIGO.
int insereMovimento(zk::data::Connection& c, int empresa, const QVariantMap& linha)
{
    // The code is taken before the INSERT, so the caller can link other rows to it without reading
    // the row back.
    const int codigo = int(Sql::nextId(c, QStringLiteral("CODIGO_MOVIMENTACAO")));
    QStringList cols { QStringLiteral("ID_EMPRESA"), QStringLiteral("CODIGO") };
    QStringList vals { QStringLiteral(":E"), QStringLiteral(":K") };
    QVariantMap p { { kE, empresa }, { kK, codigo } };
    int n = 0;
    // Column names cannot be bound and go into the SQL text, hence the check against the fixed
    // set; the values are bound as V0, V1 and so on. A map with DOCUMENTO and VALOR gives the
    // columns ID_EMPRESA,CODIGO,DOCUMENTO,VALOR and the values :E,:K,:V0,:V1.
    for (auto it = linha.cbegin(); it != linha.cend(); ++it) {
        if (!colunasMovimento().contains(it.key()))
            throw zk::Error(QStringLiteral("Coluna do movimento desconhecida: %1").arg(it.key()));
        // The numbered names cannot clash with E and K, and they follow the map's key order, the
        // same order in which cols grows.
        const QString nome = QStringLiteral("V%1").arg(n++);
        cols << it.key();
        vals << QLatin1Char(':') + nome;
        p.insert(nome, it.value());
    }
    Sql::exec(c,
        QStringLiteral("INSERT INTO MOVIMENTACAO (%1) VALUES (%2)")
            .arg(cols.join(QLatin1Char(',')), vals.join(QLatin1Char(','))),
        p);
    return codigo;
}

// Points rows already inserted at one corresponding entry. It is a separate UPDATE because the
// number may be that of one of these rows, known only after its insertion.
void alteraCorresp(zk::data::Connection& c, int empresa, const QList<int>& movimentos, int corresp)
{
    for (int m : movimentos)
        Sql::exec(c, QStringLiteral("UPDATE MOVIMENTACAO SET LCTO_CORRESP = :L WHERE ID_EMPRESA = :E AND CODIGO = :K"),
            { { QStringLiteral("L"), corresp }, { kE, empresa }, { kK, m } });
}

// Another desk created the company's account "DESPESAS FINANCEIRAS" after
// this transaction began: its row is committed but outside this
// transaction's view, so the writer starts again and finds it.
class ContaCriadaNoutraMesa : public zk::Error {
public:
    // Carries the same message as the other failures of contaDespesas(), so mensagemFalha() shows
    // it as a known cause when it is not retried.
    explicit ContaCriadaNoutraMesa(const QString& detalhe)
        : zk::Error(Texto::ContaDespesas, detalhe)
    {
    }
};

// The company's account "DESPESAS FINANCEIRAS", created inside the caller's
// transaction when missing. The database keeps one per company (a unique key
// on the description): a second desk creating it at the same moment waits
// for the first and meets the key.
int contaDespesas(zk::data::Connection& c, int empresa)
{
    // The lowest ID_CONTA wins, so repeated calls settle on the same account if more than one
    // matches.
    const QVariant id = Sql::value(c,
        QStringLiteral(
            "SELECT FIRST 1 ID_CONTA FROM CONTAS WHERE ID_EMPRESA = :E AND DESCRICAO = :D ORDER BY ID_CONTA"),
        { { kE, empresa }, { QStringLiteral("D"), Texto::DespesasFinanceiras } });
    if (id.isValid() && !id.isNull())
        return id.toInt();
    try {
        zk::data::Transaction tr(c);
        const int conta = int(Sql::nextId(c, QStringLiteral("CODIGO_CONTA")));
        Sql::exec(c, QStringLiteral("INSERT INTO CONTAS (ID_EMPRESA, ID_CONTA, DESCRICAO) VALUES (:E, :K, :D)"),
            { { kE, empresa }, { kK, conta }, { QStringLiteral("D"), Texto::DespesasFinanceiras } });
        tr.commit();
        return conta;
    } catch (const zk::DbError& e) {
        // A unique key violation means that the account exists but the SELECT above could not see
        // it. It gets its own type because a new transaction cures it, while the other failures
        // below would only fail again.
        if (e.kind() == zk::DbError::Kind::UniqueKey)
            throw ContaCriadaNoutraMesa(e.fullText());
        throw zk::Error(Texto::ContaDespesas, e.fullText());
    } catch (const zk::Error& e) {
        throw zk::Error(Texto::ContaDespesas, e.fullText());
    }
}

// Yields an empty string when the history is not found, so the texts built from it stay valid,
// only without the name.
QString descricaoHistorico(zk::data::Connection& c, int empresa, int historico)
{
    return Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM HISTORICOS WHERE ID_EMPRESA = :E AND ID_HISTORICO = :H"),
        { { kE, empresa }, { QStringLiteral("H"), historico } })
        .toString()
        .trimmed();
}

// All five payment columns are written whatever the kind of payment: for cash and card the cheque
// columns get empty strings and bank 0, so cheque data left in the form does not reach the cash
// book.
void formaNaLinha(QVariantMap& l, const Forma& f)
{
    const bool cheque = f.tipo == Forma::Cheque;
    l.insert(QStringLiteral("FORMA_PAGAMENTO"), f.codigo());
    l.insert(QStringLiteral("FORMA_NUMERO_CHEQUE"), cheque ? f.numero : QString());
    l.insert(QStringLiteral("FORMA_CONTA_CORRENTE"), cheque ? f.contaCorrente : QString());
    l.insert(QStringLiteral("FORMA_AGENCIA"), cheque ? f.agencia : QString());
    l.insert(QStringLiteral("FORMA_BANCO"), cheque ? f.banco : 0);
}

// The columns both rows of a settlement take from the payable.
QVariantMap base(const Titulo& t, int idBaixa)
{
    // Callers insert their own columns afterwards. QVariantMap::insert replaces an existing key,
    // so a value set later wins, as baixaAutomatica() does with DATA_LANCAMENTO.
    return { { QStringLiteral("DATA_LANCAMENTO"), data(t.pagamento) },
        { QStringLiteral("CODIGO_CENTRO_CUSTO"), t.centroCusto }, { QStringLiteral("DOCUMENTO"), t.documento },
        { QStringLiteral("CODIGO_FORNECEDOR"), t.fornecedor },
        { QStringLiteral("DATA_VENCIMENTO"), data(t.vencimento) },
        { QStringLiteral("ID_HISTORICO"), inteiro(t.historico) }, { QStringLiteral("ID_BAIXA"), idBaixa } };
}

// The partial-payment links of a payable already partly paid, on a row of
// any settlement of it: the cash book undoes all its payments together.
void marcaParcial(QVariantMap& l, const Titulo& t)
{
    l.insert(QStringLiteral("PARCIAL"), QStringLiteral("S"));
    l.insert(QStringLiteral("PARCIAL_CODIGO"), t.codigo);
    // The original value is the one kept at the first partial payment; without one, the current
    // value stands in. A payable of 100.00 already reduced to 60.00 still reports 100.00 here.
    l.insert(QStringLiteral("PARCIAL_VLR_ORIGINAL"), dinheiro(t.parcialOriginal > Moeda() ? t.parcialOriginal : t.valor));
}

// The fines-and-interest row over `l` (the principal's columns).
QVariantMap linhaMulta(zk::data::Connection& c, int empresa, QVariantMap l, Moeda multa, Moeda juros,
    const QString& prefixoObs, int historico)
{
    // The map comes in by value, so the caller's shared columns stay untouched. contaDespesas()
    // may throw ContaCriadaNoutraMesa through here, hence callers must let that type reach
    // repeteSeContaCriada().
    l.insert(QStringLiteral("TIPO_MOVIMENTO"), QStringLiteral("M"));
    l.insert(QStringLiteral("CODIGO_CONTA"), contaDespesas(c, empresa));
    l.insert(QStringLiteral("MULTA"), dinheiro(multa));
    l.insert(QStringLiteral("JUROS"), dinheiro(juros));
    l.insert(QStringLiteral("VALOR"), dinheiro(multa + juros));
    // The prefix brings the opening parenthesis and this line closes it: "DESPESAS FINANCEIRAS ("
    // with the history "Aluguel" becomes "DESPESAS FINANCEIRAS (Aluguel)".
    l.insert(QStringLiteral("OBS"), prefixoObs + descricaoHistorico(c, empresa, historico) + QLatin1Char(')'));
    // These amounts belong to the principal's row; left here they would count twice when the rows
    // are added up. A caller that wants VALOR_ORIGEM on this row has to insert it after this call.
    l.remove(QStringLiteral("DESCONTO"));
    l.remove(QStringLiteral("OUTROS"));
    l.remove(QStringLiteral("VALOR_ORIGEM"));
    return l;
}

// One number for each settlement: base() puts it on the principal and fines rows as ID_BAIXA,
// which holds them together.
int novaBaixa(zk::data::Connection& c)
{
    return int(Sql::nextId(c, QStringLiteral("CODIGO_BAIXA")));
}

// Deletes by key alone, without looking at the contents. Callers first run confere(), lock the
// row, or have inserted it in the same transaction.
void apagaTitulo(zk::data::Connection& c, int empresa, int codigo)
{
    Sql::exec(c, QStringLiteral("DELETE FROM PAGAR WHERE ID_EMPRESA = :E AND CODIGO = :K"),
        { { kE, empresa }, { kK, codigo } });
}

// A payable without a code was never stored, so there is nothing to compare. Call it inside the
// transaction and before the first write to the row; afterwards the writer's own update would look
// like somebody else's change.
void confere(zk::data::Connection& c, int empresa, const Titulo& t, const QVariantMap& carregado)
{
    if (t.codigo > 0)
        zk::data::requireUnchanged(c, QStringLiteral("PAGAR"), chave(empresa, t.codigo), carregado, colunas());
}

// Due date and note come as separate arguments so that grava() can store a series of instalments
// from one Titulo. t.codigo is not used: the row gets a new code, which is returned. The PARCIAL
// columns are not written here.
int insereTitulo(zk::data::Connection& c, int empresa, const Titulo& t, const QDate& vencimento, const QString& obs)
{
    const int codigo = int(Sql::nextId(c, QStringLiteral("CODIGO_PAGAR")));
    Sql::exec(c,
        QStringLiteral(
            "INSERT INTO PAGAR (ID_EMPRESA, CODIGO, CONTA, CODIGO_FORNECEDOR, ID_HISTORICO, "
            "CODIGO_CENTRO_CUSTO, DOCUMENTO, DOCUMENTO_DATA_EMISSAO, DATA_VENCIMENTO, DATA_PAGAMENTO, VALOR, "
            "VLR_MULTA, VLR_JUROS, DESCONTO, VLR_OUTROS, VLR_PAGO, OBS) VALUES (:E, :K, :CT, :F, :H, :CC, "
            ":D, :EM, :V, :PG, :VL, :MU, :JU, :DE, :OU, :PA, :O)"),
        { { kE, empresa }, { kK, codigo }, { QStringLiteral("CT"), t.conta }, { QStringLiteral("F"), t.fornecedor },
            { QStringLiteral("H"), inteiro(t.historico) }, { QStringLiteral("CC"), t.centroCusto },
            { QStringLiteral("D"), t.documento }, { QStringLiteral("EM"), data(t.emissao) },
            { QStringLiteral("V"), data(vencimento) }, { QStringLiteral("PG"), data(t.pagamento) },
            { QStringLiteral("VL"), dinheiro(t.valor) }, { QStringLiteral("MU"), dinheiro(t.multa) },
            { QStringLiteral("JU"), dinheiro(t.juros) }, { QStringLiteral("DE"), dinheiro(t.desconto) },
            { QStringLiteral("OU"), dinheiro(t.outros) }, { QStringLiteral("PA"), dinheiro(t.pago) },
            { QStringLiteral("O"), obs } });
    return codigo;
}

// Writes the editable columns only. PARCIAL, PARCIAL_CODIGO and PARCIAL_VLR_ORIGINAL keep their
// stored values; escreveBaixa() changes them in an UPDATE of its own.
void atualizaTitulo(zk::data::Connection& c, int empresa, const Titulo& t)
{
    Sql::exec(c,
        QStringLiteral("UPDATE PAGAR SET CONTA = :CT, CODIGO_FORNECEDOR = :F, ID_HISTORICO = :H, CODIGO_CENTRO_CUSTO = "
                       ":CC, DOCUMENTO = :D, DOCUMENTO_DATA_EMISSAO = :EM, DATA_VENCIMENTO = :V, DATA_PAGAMENTO = :PG, "
                       "VALOR = :VL, VLR_MULTA = :MU, VLR_JUROS = :JU, DESCONTO = :DE, VLR_OUTROS = :OU, VLR_PAGO = "
                       ":PA, OBS = :O WHERE ID_EMPRESA = :E AND CODIGO = :K"),
        { { kE, empresa }, { kK, t.codigo }, { QStringLiteral("CT"), t.conta }, { QStringLiteral("F"), t.fornecedor },
            { QStringLiteral("H"), inteiro(t.historico) }, { QStringLiteral("CC"), t.centroCusto },
            { QStringLiteral("D"), t.documento }, { QStringLiteral("EM"), data(t.emissao) },
            { QStringLiteral("V"), data(t.vencimento) }, { QStringLiteral("PG"), data(t.pagamento) },
            { QStringLiteral("VL"), dinheiro(t.valor) }, { QStringLiteral("MU"), dinheiro(t.multa) },
            { QStringLiteral("JU"), dinheiro(t.juros) }, { QStringLiteral("DE"), dinheiro(t.desconto) },
            { QStringLiteral("OU"), dinheiro(t.outros) }, { QStringLiteral("PA"), dinheiro(t.pago) },
            { QStringLiteral("O"), t.obs } });
}

} // namespace

// The same list serves carrega() and confere(), which keeps the loaded map and the comparison in
// step. A column missing here is not loaded for titulo() and a change to it by another desk goes
// unnoticed, so a new PAGAR column belongs here too.
const QStringList& colunas()
{
    static const QStringList s { QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("VALOR"),
        QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("CODIGO_CENTRO_CUSTO"), QStringLiteral("VLR_MULTA"),
        QStringLiteral("VLR_JUROS"), QStringLiteral("VLR_PAGO"), QStringLiteral("DESCONTO"), QStringLiteral("CONTA"),
        QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("DOCUMENTO"), QStringLiteral("VLR_OUTROS"),
        QStringLiteral("ID_HISTORICO"), QStringLiteral("OBS"), QStringLiteral("PARCIAL"),
        QStringLiteral("PARCIAL_CODIGO"), QStringLiteral("PARCIAL_VLR_ORIGINAL"),
        QStringLiteral("DOCUMENTO_DATA_EMISSAO") };
    return s;
}

QVariantMap carrega(zk::data::Connection& c, int empresa, int codigo)
{
    QVariantMap m = zk::data::loadRow(c, QStringLiteral("PAGAR"), chave(empresa, codigo), colunas());
    // CODIGO is part of the key and not of colunas(), so it is added by hand for titulo(). An
    // empty map stays empty, and titulo() then yields code 0, which the rest of the code takes as
    // "not stored yet".
    if (!m.isEmpty())
        m.insert(QStringLiteral("CODIGO"), codigo);
    return m;
}

// Missing or NULL columns become 0, an empty text or an invalid date, the same "empty" values that
// valida() and the bind helpers test for.
Titulo titulo(const QVariantMap& m)
{
    Titulo t;
    t.codigo = m.value(QStringLiteral("CODIGO")).toInt();
    t.conta = m.value(QStringLiteral("CONTA")).toInt();
    t.fornecedor = m.value(QStringLiteral("CODIGO_FORNECEDOR")).toInt();
    t.historico = m.value(QStringLiteral("ID_HISTORICO")).toInt();
    t.centroCusto = m.value(QStringLiteral("CODIGO_CENTRO_CUSTO")).toInt();
    t.documento = m.value(QStringLiteral("DOCUMENTO")).toString();
    t.emissao = m.value(QStringLiteral("DOCUMENTO_DATA_EMISSAO")).toDate();
    t.vencimento = m.value(QStringLiteral("DATA_VENCIMENTO")).toDate();
    t.pagamento = m.value(QStringLiteral("DATA_PAGAMENTO")).toDate();
    t.valor = moeda(m.value(QStringLiteral("VALOR")));
    t.multa = moeda(m.value(QStringLiteral("VLR_MULTA")));
    t.juros = moeda(m.value(QStringLiteral("VLR_JUROS")));
    t.desconto = moeda(m.value(QStringLiteral("DESCONTO")));
    t.outros = moeda(m.value(QStringLiteral("VLR_OUTROS")));
    t.pago = moeda(m.value(QStringLiteral("VLR_PAGO")));
    t.obs = m.value(QStringLiteral("OBS")).toString();
    // Trimmed before comparing, so padding around the flag does not matter; anything but S counts
    // as not partial.
    t.parcial = m.value(QStringLiteral("PARCIAL")).toString().trimmed() == QLatin1String("S");
    t.parcialOriginal = moeda(m.value(QStringLiteral("PARCIAL_VLR_ORIGINAL")));
    return t;
}

// Returns nullopt when the lookup gives no value at all, so the caller can tell an unknown code
// from a record with an empty description.
std::optional<QString> descricao(zk::data::Connection& c, int empresa, Cadastro qual, int id)
{
    static const QHash<Cadastro, QString> sql {
        { Cadastro::Conta, QStringLiteral("SELECT DESCRICAO FROM CONTAS WHERE ID_EMPRESA = :E AND ID_CONTA = :K") },
        { Cadastro::Fornecedor,
            QStringLiteral("SELECT RAZAO_SOCIAL FROM FORNECEDORES WHERE ID_EMPRESA = :E AND ID_FORNEC = :K") },
        { Cadastro::Historico,
            QStringLiteral("SELECT DESCRICAO FROM HISTORICOS WHERE ID_EMPRESA = :E AND ID_HISTORICO = :K") },
        { Cadastro::CentroCusto,
            QStringLiteral("SELECT FIRST 1 DESCRICAO FROM CENTRO_CUSTOS WHERE CODIGO = :K ORDER BY ID_EMPRESA") },
    };
    QVariantMap p { { kK, id } };
    // The cost-centre statement has no :E and searches by code across companies, taking the lowest
    // ID_EMPRESA. The company is bound only where the SQL names it.
    if (qual != Cadastro::CentroCusto)
        p.insert(kE, empresa);
    const QVariant v = Sql::value(c, sql.value(qual), p);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

// An unknown history gives an empty text and so counts as not shared out.
bool historicoRateado(zk::data::Connection& c, int empresa, int historico)
{
    return Sql::value(c, QStringLiteral("SELECT RATEIO FROM HISTORICOS WHERE ID_EMPRESA = :E AND ID_HISTORICO = :K"),
               { { kE, empresa }, { kK, historico } })
               .toString()
               .trimmed()
        == QLatin1String("S");
}

// Trimmed, so a setting made of blanks reads the same as one that is absent: an empty string.
QString comandoCalculadora()
{
    return Instalacao::valor(QStringLiteral("ComandoCalculadora"), QString()).trimmed();
}

// Gives a count only when the due date has passed. Due on 10/03 with today 13/03, daysTo is -3 and
// the result is 3; due today gives 0 and so nullopt, as do a future or an invalid date.
std::optional<int> diasAtraso(const QDate& vencimento, const QDate& hoje)
{
    if (!vencimento.isValid() || !hoje.isValid())
        return std::nullopt;
    const qint64 d = hoje.daysTo(vencimento);
    if (d >= 0)
        return std::nullopt;
    return int(-d);
}

// Each date is derived from the one before and not from the first, so an adjustment SomaMes makes
// to one date carries into the next. Three times from 10/01 gives 10/01, 10/02 and 10/03; zero or
// fewer gives an empty list.
QList<QDate> vencimentos(const QDate& primeiro, int vezes)
{
    QList<QDate> l;
    QDate d = primeiro;
    for (int k = 0; k < vezes; ++k) {
        l.append(d);
        d = Geral::SomaMes(d, 1);
    }
    return l;
}

// The number is filled in before the history, so a percent sign in the history's text is not taken
// for a place marker. For 2 and " Aluguel " the result is "2ª PARCELA - Aluguel".
QString obsParcela(int k, const QString& historico)
{
    return QStringLiteral("%1ª PARCELA - %2").arg(k).arg(historico.trimmed());
}

// Throws at the first rule broken and returns quietly when all hold. The field name given to
// ValidationError is the column the message is about. No database access happens here, so codes
// are only tested for being positive, not for existing.
void valida(const Titulo& t, bool sequencial, int vezes)
{
    using zk::ValidationError;
    // The fields the checks find empty, in the checks' order: the first
    // refusal names the others still empty, so that one try shows them all.
    const std::pair<bool, QString> vazios[] = { { t.conta <= 0, QStringLiteral("Conta") },
        { t.fornecedor <= 0, QStringLiteral("Fornecedor") }, { t.historico <= 0, QStringLiteral("Histórico") },
        { t.centroCusto <= 0, QStringLiteral("Centro de Custo") },
        { !t.vencimento.isValid(), QStringLiteral("Data de Vencimento") },
        { t.valor <= Moeda(), QStringLiteral("Valor Origem") } };
    // The index i is the check's place in vazios, so table and checks must keep the same order:
    // only the entries after i are named. With account and history empty, the refusal is about the
    // account and adds "Histórico". Since it always throws, the checks below need no return.
    const auto recusa = [&](int i, const QString& mensagem, const QString& campo) {
        QStringList outros;
        for (int j = i + 1; j < int(std::size(vazios)); ++j)
            if (vazios[j].first)
                outros << vazios[j].second;
        throw ValidationError(Geral::ComOsOutrosCampos(mensagem, outros), campo);
    };
    if (t.conta <= 0)
        recusa(0, QStringLiteral("Conta inexistente"), QStringLiteral("CONTA"));
    if (t.fornecedor <= 0)
        recusa(1, QStringLiteral("Fornecedor inexistente ou inválido."), QStringLiteral("CODIGO_FORNECEDOR"));
    if (t.historico <= 0)
        recusa(2, QStringLiteral("Histórico inexistente."), QStringLiteral("ID_HISTORICO"));
    if (t.centroCusto <= 0)
        recusa(3, QStringLiteral("Centro de custo inexistente ou inválido."), QStringLiteral("CODIGO_CENTRO_CUSTO"));
    if (!t.vencimento.isValid())
        recusa(4, QStringLiteral("Data de Vencimento inexistente ou inválida."), QStringLiteral("DATA_VENCIMENTO"));
    // A series of instalments must be entered unpaid, because one payment date and amount cannot
    // belong to several bills. This check comes before the one on the value, although vazios
    // already lists the value among the empty fields.
    if (sequencial) {
        if (t.pagamento.isValid() || t.pago > Moeda())
            throw ValidationError(QStringLiteral("A Data de Pagamento e o Valor Pago não devem conter valores"),
                QStringLiteral("DATA_PAGAMENTO"));
        if (vezes <= 1)
            throw ValidationError(QStringLiteral("Valor deve ser superior a 1."), QStringLiteral("VEZES"));
    }
    if (t.valor <= Moeda())
        recusa(5, QStringLiteral("Valor origem inexistente ou inválido."), QStringLiteral("VALOR"));
    // This check and the next tie payment date and paid amount together: both filled means a
    // settlement, both empty means an open payable.
    if (t.pagamento.isValid() && t.pago <= Moeda())
        throw ValidationError(
            QStringLiteral("Favor preencher o Valor Pago para efetuar a baixa."), QStringLiteral("VLR_PAGO"));
    if (t.pago > Moeda() && !t.pagamento.isValid())
        throw ValidationError(QStringLiteral("Favor preencher a Data do Pagamento para efetuar a baixa."),
            QStringLiteral("DATA_PAGAMENTO"));
}

// Looks for another payable that agrees on the due date and on every filled field compared here.
// Empty fields add no condition, so the less is filled in, the more payables match. Without a
// valid due date the bound value is NULL, equality with NULL never holds and the answer is false.
bool semelhante(zk::data::Connection& c, int empresa, const Titulo& t)
{
    // Conditions only from this fixed list; values bound.
    QString sql = QStringLiteral("SELECT FIRST 1 1 FROM PAGAR WHERE ID_EMPRESA = :E AND DATA_VENCIMENTO = :V");
    QVariantMap p { { kE, empresa }, { QStringLiteral("V"), data(t.vencimento) } };
    // The column name also serves as bind name. Both lambdas append to sql and p together, which
    // keeps each placeholder matched with its value.
    const auto inteiroIgual = [&](const char* coluna, int v) {
        if (v > 0) {
            const QString nome = QString::fromLatin1(coluna);
            sql += QStringLiteral(" AND %1 = :%1").arg(nome);
            p.insert(nome, v);
        }
    };
    const auto valorIgual = [&](const char* coluna, Moeda v) {
        if (v > Moeda()) {
            const QString nome = QString::fromLatin1(coluna);
            sql += QStringLiteral(" AND %1 = :%1").arg(nome);
            p.insert(nome, dinheiro(v));
        }
    };
    inteiroIgual("CONTA", t.conta);
    inteiroIgual("CODIGO_FORNECEDOR", t.fornecedor);
    inteiroIgual("ID_HISTORICO", t.historico);
    inteiroIgual("CODIGO_CENTRO_CUSTO", t.centroCusto);
    valorIgual("VALOR", t.valor);
    valorIgual("VLR_MULTA", t.multa);
    valorIgual("VLR_JUROS", t.juros);
    valorIgual("DESCONTO", t.desconto);
    valorIgual("VLR_OUTROS", t.outros);
    // A stored payable would otherwise find itself.
    if (t.codigo > 0) {
        sql += QStringLiteral(" AND CODIGO <> :K");
        p.insert(kK, t.codigo);
    }
    return Sql::value(c, sql, p).isValid();
}

QList<int> grava(zk::data::Connection& c, int empresa, const Titulo& t, int vezes, const QVariantMap& carregado)
{
    // A vezes above 0 asks for a series, and valida() refuses a series of 1. Past this line vezes
    // is therefore either above 1 or not positive, the latter meaning a single payable.
    valida(t, vezes > 0, vezes);
    zk::data::Transaction tr(c);
    QList<int> codigos;
    if (vezes > 1) {
        const QString historico = descricaoHistorico(c, empresa, t.historico);
        const QList<QDate> datas = vencimentos(t.vencimento, vezes);
        // The payable on screen becomes the first instalment: it keeps its own code and due date,
        // and only its note is replaced by the instalment text.
        Titulo primeiro = t;
        primeiro.obs = obsParcela(1, historico);
        if (t.codigo > 0) {
            // The comparison must precede the update, in the same transaction, so that changes
            // made by another desk are not overwritten.
            confere(c, empresa, t, carregado);
            atualizaTitulo(c, empresa, primeiro);
            codigos << t.codigo;
        } else {
            // datas holds vezes entries, more than one here, so first() is valid, and it equals
            // t.vencimento.
            codigos << insereTitulo(c, empresa, primeiro, datas.first(), primeiro.obs);
        }
        // The copies take the first's bill, not its settlement fields.
        Titulo copia;
        // What is not set stays at its default: no payment date, no charges, no paid amount.
        copia.conta = t.conta;
        copia.fornecedor = t.fornecedor;
        copia.historico = t.historico;
        copia.centroCusto = t.centroCusto;
        copia.documento = t.documento;
        copia.emissao = t.emissao;
        copia.valor = t.valor;
        // k counts instalments from 1 and datas from 0, so instalment 2 takes datas.at(1), one
        // month after the first. The codes are returned in the order of the instalments.
        for (int k = 2; k <= vezes; ++k)
            codigos << insereTitulo(c, empresa, copia, datas.at(k - 1), obsParcela(k, historico));
    } else if (t.codigo > 0) {
        confere(c, empresa, t, carregado);
        atualizaTitulo(c, empresa, t);
        codigos << t.codigo;
    } else {
        codigos << insereTitulo(c, empresa, t, t.vencimento, t.obs);
    }
    tr.commit();
    return codigos;
}

// Stores the payable again under a new code and returns that code. It opens no transaction and
// runs no valida(): both are left to the caller.
int reabre(zk::data::Connection& c, int empresa, const Titulo& t)
{
    return insereTitulo(c, empresa, t, t.vencimento, t.obs);
}

// Makes the local function available outside. ContaCriadaNoutraMesa is known only in this unit, so
// others see just a zk::Error; a caller that wants the second try must go through
// repeteSeContaCriada().
int contaDespesasFinanceiras(zk::data::Connection& c, int empresa)
{
    return contaDespesas(c, empresa);
}

// Rows in the cash book refer to a partly paid payable by its number in PARCIAL_CODIGO, so it may
// not simply be deleted.
std::optional<QString> recusaEliminacao(const Titulo& t)
{
    if (t.parcial)
        return Texto::ParcialNaoElimina;
    return std::nullopt;
}

// Decides from the row as loaded, not from edits in the form. PARCIAL is among the compared
// columns, so a partial payment booked by another desk since then is met by confere() before the
// delete.
void elimina(zk::data::Connection& c, int empresa, const QVariantMap& carregado)
{
    const Titulo t = titulo(carregado);
    if (const auto r = recusaEliminacao(t))
        throw zk::Error(*r);
    zk::data::Transaction tr(c);
    confere(c, empresa, t, carregado);
    apagaTitulo(c, empresa, t.codigo);
    tr.commit();
}

// The letter stored in FORMA_PAGAMENTO: C for cheque, A for card, D for cash. Cash leaves the
// switch and shares the final return with any value that is none of the three.
QString Forma::codigo() const
{
    switch (tipo) {
    case Cheque:
        return QStringLiteral("C");
    case Cartao:
        return QStringLiteral("A");
    case Dinheiro:
        break;
    }
    return QStringLiteral("D");
}

// Only a cheque needs further data. The first empty field gives the message and the field to go
// to, and the later empty ones are named along with it: with account and bank missing, the refusal
// points to FORMA_CONTA_CORRENTE and adds "Banco".
std::optional<Recusa> recusaForma(const Forma& f)
{
    if (f.tipo != Forma::Cheque)
        return std::nullopt;
    const struct {
        bool vazio;
        const char* mensagem;
        const char* campo;
        const char* nome;
    } campos[] = {
        { f.numero.trimmed().isEmpty(), "Favor informar o número.", "FORMA_NUMERO_CHEQUE", "Número" },
        { f.contaCorrente.trimmed().isEmpty(), "Favor informar a Conta Corrente (C/C).", "FORMA_CONTA_CORRENTE",
            "C/C" },
        { f.banco <= 0, "Favor informar o Banco.", "FORMA_BANCO", "Banco" },
        { f.agencia.trimmed().isEmpty(), "Favor informar a Agência.", "FORMA_AGENCIA", "Agência" },
    };
    for (int i = 0; i < int(std::size(campos)); ++i) {
        if (!campos[i].vazio)
            continue;
        QStringList outros;
        for (int j = i + 1; j < int(std::size(campos)); ++j)
            if (campos[j].vazio)
                outros << QString::fromUtf8(campos[j].nome);
        return Recusa { Geral::ComOsOutrosCampos(QString::fromUtf8(campos[i].mensagem), outros), QLatin1String(campos[i].campo) };
    }
    return std::nullopt;
}

// nullopt stands for a bank that is not registered, as in descricao().
std::optional<QString> descricaoBanco(zk::data::Connection& c, int empresa, int banco)
{
    const QVariant d
        = Sql::value(c, QStringLiteral("SELECT DESCRICAO_BANCO FROM BANCOS WHERE ID_EMPRESA = :E AND ID_BANCO = :K"),
            { { kE, empresa }, { kK, banco } });
    if (!d.isValid())
        return std::nullopt;
    return d.toString();
}

bool haBancos(zk::data::Connection& c, int empresa)
{
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM BANCOS WHERE ID_EMPRESA = :E"), { { kE, empresa } })
        .isValid();
}

// The general text is always shown. A conflict with another desk or a failure of the expenses
// account puts its own message on the line above, since the user can act on it; for other errors
// the detail stays out of the message.
QString mensagemFalha(const std::exception& e)
{
    const auto* erro = dynamic_cast<const zk::Error*>(&e);
    const bool conhecida
        = dynamic_cast<const zk::ConflictError*>(&e) || (erro && erro->message() == Texto::ContaDespesas);
    return conhecida ? erro->message() + QLatin1Char('\n') + Texto::BaixaSemSucesso : Texto::BaixaSemSucesso;
}

// Partial when less than the amount due is paid, or when an earlier payment already made it so.
// With 100.00 due and 40.00 paid it is partial; the later payment of the last 60.00 still is,
// because of the flag.
bool ehParcial(const Titulo& t)
{
    return t.devido() > t.pago || t.parcial;
}

// Refuses overpayment only. Paying less is allowed, since that is a partial payment.
std::optional<QString> recusaBaixa(const Titulo& t)
{
    if (t.pago > t.devido())
        return QStringLiteral("O Valor Pago é maior que o seguinte cálculo: "
                              "\r--------------------------------------------------\r(Valor Original + Multa + Juros "
                              "+ Outros) - Desconto\r--------------------------------------------------\rAjuste os "
                              "valores para uma baixa correta.");
    return std::nullopt;
}

namespace {

// Does the work of baixa() in one transaction. It may run twice, so it changes only its own copy
// of the payable: a code given in a first try that was rolled back must not survive into the
// second.
Baixa escreveBaixa(zk::data::Connection& c, int empresa, const Titulo& entrada, const QVariantMap& carregado,
    const Forma& f, bool parcial)
{
    if (const auto r = recusaBaixa(entrada))
        throw zk::ValidationError(*r, QStringLiteral("VLR_PAGO"));
    zk::data::Transaction tr(c);
    Titulo t = entrada;
    if (t.codigo > 0)
        confere(c, empresa, t, carregado);
    else
        t.codigo = insereTitulo(c, empresa, t, t.vencimento, t.obs);
    Baixa b;
    b.id = novaBaixa(c);
    const bool multaOuJuros = t.multa > Moeda() || t.juros > Moeda();
    // l holds what the principal's row and the fines row have in common; each starts from it
    // further down.
    QVariantMap l = base(t, b.id);
    formaNaLinha(l, f);
    l.insert(QStringLiteral("DOCUMENTO_DATA_EMISSAO"), data(t.emissao));
    if (parcial) {
        // The value before the first payment is kept through all the later ones. For 100.00 with
        // 40.00 paid, primeiro is 100.00 and resta 60.00; when the 60.00 is paid, primeiro is
        // still 100.00 and resta is 0.
        const Moeda primeiro = t.parcialOriginal > Moeda() ? t.parcialOriginal : t.valor;
        const Moeda resta = t.valor - t.pago;
        // This writes the edited fields with the full t.valor, and the next UPDATE then lowers
        // VALOR to the rest. In the reverse order the full value would overwrite the rest.
        atualizaTitulo(c, empresa, t);
        Sql::exec(c,
            QStringLiteral("UPDATE PAGAR SET VALOR = :VL, PARCIAL = 'S', PARCIAL_CODIGO = :K, PARCIAL_VLR_ORIGINAL = "
                           ":PO WHERE ID_EMPRESA = :E AND CODIGO = :K"),
            { { kE, empresa }, { kK, t.codigo }, { QStringLiteral("VL"), dinheiro(resta) },
                { QStringLiteral("PO"), dinheiro(primeiro) } });
        l.insert(QStringLiteral("PARCIAL"), QStringLiteral("S"));
        l.insert(QStringLiteral("PARCIAL_CODIGO"), t.codigo);
        l.insert(QStringLiteral("PARCIAL_VLR_ORIGINAL"), dinheiro(primeiro));
        // The payable stays open only while something is left of it; otherwise it is deleted
        // before the commit.
        b.tituloMantido = resta > Moeda();
    }
    // Links the rows of this settlement through the payable's number. A full payment without fines
    // or interest has a single row and gets no link.
    if (multaOuJuros || parcial)
        l.insert(QStringLiteral("LCTO_CORRESP"), t.codigo);
    QVariantMap principal = l;
    principal.insert(QStringLiteral("TIPO_MOVIMENTO"), QStringLiteral("P"));
    principal.insert(QStringLiteral("CODIGO_CONTA"), t.conta);
    principal.insert(QStringLiteral("OBS"), t.obs);
    // Fines and interest are not in this amount because they have a row of their own. Value
    // 100.00, others 5.00, discount 10.00, fine 2.00 and interest 1.00 give 95.00 here and 3.00 on
    // the fines row. A partial payment books the amount paid.
    principal.insert(QStringLiteral("VALOR"), dinheiro(parcial ? t.pago : t.valor + t.outros - t.desconto));
    principal.insert(QStringLiteral("VALOR_ORIGEM"), dinheiro(parcial ? t.pago : t.valor));
    principal.insert(QStringLiteral("DESCONTO"), dinheiro(t.desconto));
    principal.insert(QStringLiteral("OUTROS"), dinheiro(t.outros));
    principal.insert(QStringLiteral("LCTO_PRINCIPAL"), QStringLiteral("S"));
    b.movimentos << insereMovimento(c, empresa, principal);
    if (multaOuJuros) {
        QVariantMap m
            = linhaMulta(c, empresa, l, t.multa, t.juros, QStringLiteral("DESPESAS FINANCEIRAS ("), t.historico);
        m.insert(QStringLiteral("LCTO_CORRESP"), t.codigo);
        m.insert(QStringLiteral("LCTO_PRINCIPAL"), QStringLiteral("N"));
        b.movimentos << insereMovimento(c, empresa, m);
    }
    if (!b.tituloMantido)
        apagaTitulo(c, empresa, t.codigo);
    tr.commit();
    return b;
}

} // namespace

// Runs escreve, and once more if another desk has just created the expenses account. escreve must
// open its own transaction and be repeatable from the start; a second failure goes to the caller.
void repeteSeContaCriada(zk::data::Connection& c, const std::function<void()>& escreve)
{
    // Asked before the first try. Inside a transaction of the caller a repeat would keep the old
    // view of the data and still miss the account, so the exception is passed on to whoever owns
    // that transaction.
    const bool propria = !c.inTransaction();
    try {
        escreve();
    } catch (const ContaCriadaNoutraMesa&) {
        if (!propria)
            throw;
        escreve();
    }
}

Baixa baixa(zk::data::Connection& c, int empresa, const Titulo& entrada, const QVariantMap& carregado, const Forma& f,
    bool parcial)
{
    // Every payment of a partly paid payable is a partial payment: the undo
    // finds them all by the payable's number.
    const bool comoParcial = parcial || entrada.parcial;
    Baixa b;
    // The assignment happens only when the writer returns, so b comes from the try that was
    // committed.
    repeteSeContaCriada(c, [&] { b = escreveBaixa(c, empresa, entrada, carregado, f, comoParcial); });
    return b;
}

// Tests a history's shares in three steps: there are some, there are as many as the company's cost
// centres, and they total 100%. The count means that a centre with no part still needs its row,
// with 0.
std::optional<QString> recusaRateio(zk::data::Connection& c, int empresa, int historico)
{
    const int centros = Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CENTRO_CUSTOS WHERE ID_EMPRESA = :E"),
        { { kE, empresa } }).toInt();
    const auto linhas = Sql::rowValues(c,
        QStringLiteral("SELECT PORCENTO FROM HISTORICOS_RATEIO WHERE ID_EMPRESA = :E AND ID_HISTORICO = :H"),
        { { kE, empresa }, { QStringLiteral("H"), historico } });
    if (linhas.size() == 0)
        return QStringLiteral("O histórico em referência não está cadastrado corretamente.\rVerifique no cadastro "
                              "deste histórico a opção de rateio.");
    if (linhas.size() != centros)
        return QStringLiteral("O cadastro dos rateios do histórico em referência não está \rconferindo com a "
                              "quantidade de Centro de Custos cadastrados.\rVerifique no Cadastro deste histórico a "
                              "opção de rateio.");
    // In hundredths: a running double sum of 33.33 + 33.33 + 33.34 may miss 100.
    qint64 soma = 0;
    // Each percentage is rounded to whole hundredths before adding: 33.33, 33.33 and 33.34 become
    // 3333, 3333 and 3334, exactly 10000.
    for (qsizetype i = 0; i < linhas.size(); ++i)
        soma += std::llround(linhas[i].value(0).toDouble() * 100.0);
    if (soma != 10000)
        return QStringLiteral("Soma total dos valores de rateio lançados no\rcadastro deste histórico não totalizam "
                              "100%\rVocê deve ajustar estes valores no cadastro deste \rhistórico.");
    return std::nullopt;
}

// Shares cannot be combined with a partial payment, so less than the amount due is refused first
// and points to the paid amount.
std::optional<Recusa> recusaAberturaRateio(const Titulo& t)
{
    if (t.devido() > t.pago)
        return Recusa { QStringLiteral(
                            "O Valor Pago é inferior ao seguinte cálculo: "
                            "\r--------------------------------------------------\r(Valor Original + Multa "
                            "+ Juros + Outros) - Desconto\r--------------------------------------------------"
                            "\rVocê não pode fazer uma baixa parcial em um código\rde histórico com "
                            "rateio.\r\rAjuste os valores para uma baixa comum."),
            QStringLiteral("VLR_PAGO") };
    // The cost centre is not required here, because the shares bring their own. Document and issue
    // date are, although valida() does not ask for them.
    if (t.conta <= 0 || t.fornecedor <= 0 || t.historico <= 0 || t.valor <= Moeda() || t.documento.trimmed().isEmpty()
        || !t.emissao.isValid() || !t.vencimento.isValid())
        return Recusa { QStringLiteral(
                            "O rateio é uma forma de baixa rateada por Centro de Custos,\rportanto você deve "
                            "preencher todos os seguintes campos:\r\r-Conta-\r-Fornecedor-\r-Histórico-\r-"
                            "Documento-\r-Emissão-\r-Data do Vencimento-\r-Valor Origem-\r"),
            QStringLiteral("DATA_PAGAMENTO") };
    return std::nullopt;
}

// Splits the amounts among the history's cost centres and returns the shares in the order of their
// descriptions. It writes nothing; the list is meant for baixaRateada().
QList<Cota> cotas(zk::data::Connection& c, int empresa, int historico, const Montantes& m)
{
    if (const auto r = recusaRateio(c, empresa, historico))
        throw zk::ValidationError(*r, QStringLiteral("ID_HISTORICO"), {}, Texto::TituloRateio);
    QList<Cota> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT R.ID_CENTRO_DE_CUSTO, C.DESCRICAO, R.PORCENTO FROM HISTORICOS_RATEIO R LEFT JOIN "
                            "CENTRO_CUSTOS C ON C.ID_EMPRESA = R.ID_EMPRESA AND C.CODIGO = R.ID_CENTRO_DE_CUSTO "
                            "WHERE R.ID_EMPRESA = :E AND R.ID_HISTORICO = :H"),
             { { kE, empresa }, { QStringLiteral("H"), historico } })) {
        Cota k;
        k.centro = r.value(0).toInt();
        k.descricao = r.value(1).toString();
        // Kept in hundredths of a percent as in recusaRateio(), so both see the same rounded
        // figure.
        k.centesimos = std::llround(r.value(2).toDouble() * 100.0);
        l.append(k);
    }
    // Sorted by description and then by code, which makes the order definite. The order matters
    // beyond display: it decides which share takes the remainder below.
    std::stable_sort(l.begin(), l.end(), [](const Cota& a, const Cota& b) {
        if (const int d = Geral::ComparaTexto(a.descricao, b.descricao); d != 0)
            return d < 0;
        return a.centro < b.centro;
    });
    // The remainder goes to the last share above zero, not to the last row, so that a centre with
    // 0% receives nothing. recusaRateio() has ensured a total of 10000, so at least one share is
    // positive.
    int ultima = -1;
    for (int i = 0; i < l.size(); ++i)
        if (l[i].centesimos > 0)
            ultima = i;
    // Starts as the full amounts and loses each share as it is given out. Every amount is tracked
    // by itself, so value, fine, interest, discount and others each add up exactly.
    Montantes resto = m;
    for (int i = 0; i < l.size(); ++i) {
        Cota& k = l[i];
        if (k.centesimos <= 0)
            continue;
        if (i == ultima) {
            // The last share takes the remainder: the shares add up exactly.
            k.valor = resto.valor;
            k.multa = resto.multa;
            k.juros = resto.juros;
            k.desconto = resto.desconto;
            k.outros = resto.outros;
            continue;
        }
        // Back from hundredths to percent: 3333 becomes 33.33. For 10.00 shared 33.33, 33.33 and
        // 33.34, two shares of 3.33 leave 3.34 for the last.
        const double p = double(k.centesimos) / 100.0;
        k.valor = m.valor.percentual(p);
        k.multa = m.multa.percentual(p);
        k.juros = m.juros.percentual(p);
        k.desconto = m.desconto.percentual(p);
        k.outros = m.outros.percentual(p);
        resto.valor -= k.valor;
        resto.multa -= k.multa;
        resto.juros -= k.juros;
        resto.desconto -= k.desconto;
        resto.outros -= k.outros;
    }
    return l;
}

namespace {

// Writes one principal row for each share, plus a fines row where the share has any, and then
// removes the payable. The whole settlement is one transaction with one ID_BAIXA, so shares are
// never booked in part.
Baixa escreveBaixaRateada(zk::data::Connection& c, int empresa, const Titulo& t, const QVariantMap& carregado,
    const QList<Cota>& cotas, const Forma& f)
{
    zk::data::Transaction tr(c);
    confere(c, empresa, t, carregado);
    Baixa b;
    b.id = novaBaixa(c);
    // Read once before the loop, so that all rows of this settlement carry the same COD_RATEIO.
    const int codRateio = Sql::value(c, QStringLiteral("SELECT VALOR FROM GERA_COD_RATEIO")).toInt();
    const bool multaOuJuros = t.multa > Moeda() || t.juros > Moeda();
    for (const Cota& k : cotas) {
        // base() takes the cost centre from the payable it is given, so a copy with the share's
        // centre is passed. The payable's own centre and full value go into CENTRO_CUSTO_ORIGINAL
        // and VALOR_ORIGEM_RATEIO.
        Titulo dela = t;
        dela.centroCusto = k.centro;
        QVariantMap l = base(dela, b.id);
        formaNaLinha(l, f);
        l.insert(QStringLiteral("COD_RATEIO"), codRateio);
        l.insert(QStringLiteral("CENTRO_CUSTO_ORIGINAL"), t.centroCusto);
        l.insert(QStringLiteral("VALOR_ORIGEM_RATEIO"), dinheiro(t.valor));
        if (t.parcial)
            marcaParcial(l, t);
        QVariantMap principal = l;
        principal.insert(QStringLiteral("TIPO_MOVIMENTO"), QStringLiteral("P"));
        principal.insert(QStringLiteral("CODIGO_CONTA"), t.conta);
        principal.insert(QStringLiteral("OBS"), t.obs);
        // The share's counterpart of the ordinary full payment: value plus others less discount,
        // with fines and interest on the next row.
        principal.insert(QStringLiteral("VALOR"), dinheiro(k.valor + k.outros - k.desconto));
        principal.insert(QStringLiteral("VALOR_ORIGEM"), dinheiro(k.valor));
        principal.insert(QStringLiteral("DESCONTO"), dinheiro(k.desconto));
        principal.insert(QStringLiteral("OUTROS"), dinheiro(k.outros));
        QList<int> daCota { insereMovimento(c, empresa, principal) };
        // Tested on the share and not on the payable: where a small fine comes to zero for a
        // share, no empty row is written.
        if (k.multa > Moeda() || k.juros > Moeda()) {
            QVariantMap m
                = linhaMulta(c, empresa, l, k.multa, k.juros, QStringLiteral("DESPESAS FINANCEIRAS ("), t.historico);
            // Must come after linhaMulta(), which removes VALOR_ORIGEM.
            m.insert(QStringLiteral("VALOR_ORIGEM"), 0.0);
            daCota << insereMovimento(c, empresa, m);
        }
        // The corresponding entry is the share's own principal row. If the share's rows got codes
        // 501 and 502, both end with LCTO_CORRESP 501. The test is on the whole payable, so a
        // share without a fines row is marked like the others.
        if (multaOuJuros)
            alteraCorresp(c, empresa, daCota, daCota.first());
        b.movimentos << daCota;
    }
    // A payable that came without a code has no row in PAGAR to delete.
    if (t.codigo > 0)
        apagaTitulo(c, empresa, t.codigo);
    tr.commit();
    return b;
}

} // namespace

Baixa baixaRateada(zk::data::Connection& c, int empresa, const Titulo& t, const QVariantMap& carregado,
    const QList<Cota>& cotas, const Forma& f)
{
    Baixa b;
    // The shares are worked out beforehand, so a repeated run books the same amounts as the first.
    repeteSeContaCriada(c, [&] { b = escreveBaixaRateada(c, empresa, t, carregado, cotas, f); });
    return b;
}

// Settles each marked payable in a transaction of its own and stops at the first failure. Those
// already done stay settled, and baixados tells how many; falhou tells that the rest were not
// tried or did not pass. hoje goes only into the note.
ResultadoAutomatica baixaAutomatica(
    zk::data::Connection& c, int empresa, const QList<int>& marcados, const QDate& hoje, const zk::Progresso& p)
{
    zk::FimDoProgresso fim(p);
    p.mostra(QStringLiteral("Efetuando baixa..."));
    ResultadoAutomatica r;
    const QString obs = QStringLiteral("Baixa automática em ") + hoje.toString(QStringLiteral("dd/MM/yyyy"));
    for (int codigo : marcados) {
        try {
            zk::data::Transaction tr(c);
            // Locked: a desk settling the same payable now waits or fails.
            const auto lido = Sql::rows(c,
                QStringLiteral("SELECT CODIGO FROM PAGAR WHERE ID_EMPRESA = :E AND CODIGO = :K WITH LOCK"),
                { { kE, empresa }, { kK, codigo } });
            // No row means that the payable was settled or deleted after it was marked.
            if (lido.empty())
                throw zk::ConflictError(QStringLiteral("PAGAR %1 já baixado").arg(codigo));
            // Read after the lock is held, so the booked values are the current ones; this takes
            // the place of the comparison made by confere(), for which there is no loaded map
            // here.
            const Titulo t = titulo(carrega(c, empresa, codigo));
            QVariantMap l = base(t, novaBaixa(c));
            // Replaces the payment date put there by base(): an automatic settlement is entered in
            // the cash book on the due date.
            l.insert(QStringLiteral("DATA_LANCAMENTO"), data(t.vencimento));
            l.insert(QStringLiteral("TIPO_MOVIMENTO"), QStringLiteral("P"));
            l.insert(QStringLiteral("CODIGO_CONTA"), t.conta);
            l.insert(QStringLiteral("OBS"), obs);
            // The plain value is booked, and the charges are set to zero in the loop below, so
            // value and origin agree.
            l.insert(QStringLiteral("VALOR"), dinheiro(t.valor));
            l.insert(QStringLiteral("VALOR_ORIGEM"), dinheiro(t.valor));
            for (const char* zero : { "DESCONTO", "OUTROS", "MULTA", "JUROS" })
                l.insert(QString::fromLatin1(zero), 0.0);
            l.insert(QStringLiteral("DOCUMENTO_DATA_EMISSAO"), data(t.emissao));
            if (t.parcial)
                marcaParcial(l, t);
            else
                l.insert(QStringLiteral("PARCIAL"), QStringLiteral("N"));
            insereMovimento(c, empresa, l);
            apagaTitulo(c, empresa, codigo);
            tr.commit();
        } catch (const zk::Error&) {
            // The transaction is left without commit() and the loop ends; the counter below is
            // reached only after a commit.
            r.falhou = true;
            break;
        }
        ++r.baixados;
        // Whole percent of the marked payables: with 3 marked the steps are 33, 66 and 100. An
        // empty list never enters the loop, so there is no division by zero.
        p.avanca(int(r.baixados * 100 / marcados.size()));
    }
    return r;
}

// Checks the codes against the company's records and gathers all the missing ones, one to a line,
// so that one try shows them together.
std::optional<QString> recusaCabecalho(zk::data::Connection& c, int empresa, const Cabecalho& h)
{
    const auto existe = [&](const QString& sql, int id) {
        return Sql::value(c, sql, { { kE, empresa }, { kK, id } }).isValid();
    };
    QStringList faltam;
    if (!existe(QStringLiteral("SELECT 1 FROM CONTAS WHERE ID_EMPRESA = :E AND ID_CONTA = :K"), h.conta))
        faltam << QStringLiteral("Conta não cadastrada");
    if (!existe(QStringLiteral("SELECT 1 FROM FORNECEDORES WHERE ID_EMPRESA = :E AND ID_FORNEC = :K"), h.fornecedor))
        faltam << QStringLiteral("Fornecedor não cadastrado");
    if (!existe(QStringLiteral("SELECT 1 FROM HISTORICOS WHERE ID_EMPRESA = :E AND ID_HISTORICO = :K"), h.historico))
        faltam << QStringLiteral("Historico não cadastrado");
    if (faltam.isEmpty())
        return std::nullopt;
    return faltam.join(QLatin1Char('\n'));
}

// Checks one item of the quick entry; the payment date is shared by all items and comes from the
// header. The first refusal wins, and a missing cost centre also mentions a missing value.
std::optional<Recusa> recusaItem(const Item& i, const QDate& pagamento)
{
    if (i.centro <= 0)
        return Recusa { Geral::ComOsOutrosCampos(QStringLiteral("Centro de Custo inexistente..."),
                            i.valor <= Moeda() ? QStringList { QStringLiteral("Valor Origem") } : QStringList()),
            QStringLiteral("CODIGO_CENTRO_CUSTO") };
    if (i.valor <= Moeda())
        return Recusa { QStringLiteral("Valor inexistente..."), QStringLiteral("VALOR") };
    if (pagamento.isValid() && i.pago <= Moeda())
        return Recusa { QStringLiteral("Favor preencher o Valor Pago para efetuar a baixa."),
            QStringLiteral("VLR_PAGO") };
    if (i.pago > Moeda() && !pagamento.isValid())
        return Recusa { QStringLiteral("Favor preencher a Data do Pagamento para efetuar a baixa."),
            QStringLiteral("DATA_PAGAMENTO") };
    // The quick entry has no partial payments: with a payment date the paid amount must equal the
    // amount due. Value 100.00 with a fine of 2.00 needs 102.00.
    if (pagamento.isValid() && i.pago != i.devido()) {
        // Only chooses the wording. Without charges or discount the text says that value and paid
        // amount must match; otherwise it shows the calculation.
        const bool semEncargos = i.multa + i.juros + i.desconto + i.outros == Moeda();
        return Recusa { semEncargos ? QStringLiteral("Não existem multas, juros, descontos ou outros, portanto\ros "
                                                     "valores Origem e Pago devem ser iguais")
                                    : QStringLiteral("O Valor Pago deve ser igual ao seguinte cálculo:\r(Valor "
                                                     "Original + Multa + Juros + Outros) - Desconto"),
            QStringLiteral("VLR_PAGO") };
    }
    return std::nullopt;
}

namespace {

// All items are written in one transaction, so an error in one undoes the whole entry. The result
// holds a Baixa only for items that were settled.
QList<Baixa> escreveAgil(zk::data::Connection& c, int empresa, const Cabecalho& h, const QList<Item>& itens)
{
    zk::data::Transaction tr(c);
    QList<Baixa> baixas;
    for (const Item& i : itens) {
        Titulo t;
        t.conta = h.conta;
        t.fornecedor = h.fornecedor;
        t.historico = h.historico;
        t.documento = h.documento;
        t.vencimento = h.vencimento;
        t.pagamento = h.pagamento;
        t.centroCusto = i.centro;
        t.valor = i.valor;
        t.multa = i.multa;
        t.juros = i.juros;
        t.desconto = i.desconto;
        t.outros = i.outros;
        t.pago = i.pago;
        t.codigo = insereTitulo(c, empresa, t, t.vencimento, QString());
        // Without a payment date the item stays in PAGAR as an open payable, and the work for it
        // ends here.
        if (!h.pagamento.isValid())
            continue;
        try {
            Baixa b;
            b.id = novaBaixa(c);
            QVariantMap l = base(t, b.id);
            // A copy, so that l keeps only the shared columns for the fines row below.
            QVariantMap principal = l;
            principal.insert(QStringLiteral("TIPO_MOVIMENTO"), QStringLiteral("P"));
            principal.insert(QStringLiteral("CODIGO_CONTA"), t.conta);
            principal.insert(QStringLiteral("OBS"), QString());
            // The other charges are booked, as the ordinary settlement does.
            principal.insert(QStringLiteral("VALOR"), dinheiro(t.valor - t.desconto + t.outros));
            principal.insert(QStringLiteral("VALOR_ORIGEM"), dinheiro(t.valor));
            principal.insert(QStringLiteral("DESCONTO"), dinheiro(t.desconto));
            principal.insert(QStringLiteral("OUTROS"), dinheiro(t.outros));
            const int p = insereMovimento(c, empresa, principal);
            b.movimentos << p;
            if (t.multa > Moeda() || t.juros > Moeda()) {
                // linhaMulta() drops VALOR_ORIGEM, so it is put back afterwards, here with the
                // item's value. The link goes to the principal's row by its code p, not to the
                // payable's number as in escreveBaixa().
                QVariantMap m = linhaMulta(
                    c, empresa, l, t.multa, t.juros, QStringLiteral("DESPESAS ADMINISTRATIVAS ("), t.historico);
                m.insert(QStringLiteral("VALOR_ORIGEM"), dinheiro(t.valor));
                m.insert(QStringLiteral("LCTO_CORRESP"), p);
                b.movimentos << insereMovimento(c, empresa, m);
            }
            apagaTitulo(c, empresa, t.codigo);
            baixas << b;
        } catch (const ContaCriadaNoutraMesa&) {
            // Must stand before the general handler: as a zk::Error it would be caught there and
            // rethrown as a plain error, and repeteSeContaCriada() would no longer recognise it.
            throw;
        } catch (const zk::Error& e) {
            // Gives the user the settlement message and keeps the full text as detail.
            throw zk::Error(mensagemFalha(e), e.fullText());
        }
    }
    tr.commit();
    return baixas;
}

} // namespace

QList<Baixa> gravaAgil(zk::data::Connection& c, int empresa, const Cabecalho& h, const QList<Item>& itens)
{
    QList<Baixa> baixas;
    try {
        // The writer returns its list only after the commit, so a repeated run replaces the result
        // and does not add to it.
        repeteSeContaCriada(c, [&] { baixas = escreveAgil(c, empresa, h, itens); });
    } catch (const ContaCriadaNoutraMesa& e) {
        // Reached when the second try also failed or when the caller already held a transaction;
        // the internal type becomes an ordinary error with the user's message.
        throw zk::Error(mensagemFalha(e), e.fullText());
    }
    return baixas;
}

// Looks at the dates and the chosen names, not at the codes, so the answer is the same before and
// after resolve().
bool Criterios::vazio() const
{
    return !inicio.isValid() && !fim.isValid() && fornecedor.isEmpty() && conta.isEmpty() && centroCusto.isEmpty()
        && historico.isEmpty();
}

// One indented line for each filter in use, or a fixed text when there is none. It shows the names
// as chosen, not their codes.
QString Criterios::descricao() const
{
    QString d;
    const QString f = QStringLiteral("dd/MM/yyyy");
    if (inicio.isValid())
        d += QStringLiteral("   A Partir de : ") + inicio.toString(f) + QLatin1Char('\n');
    if (fim.isValid())
        d += QStringLiteral("   Até: ") + fim.toString(f) + QLatin1Char('\n');
    if (!fornecedor.isEmpty())
        d += QStringLiteral("   Fornecedor: ") + fornecedor + QLatin1Char('\n');
    if (!conta.isEmpty())
        d += QStringLiteral("   Conta: ") + conta + QLatin1Char('\n');
    if (!centroCusto.isEmpty())
        d += QStringLiteral("   Centro de Custo: ") + centroCusto + QLatin1Char('\n');
    if (!historico.isEmpty())
        d += QStringLiteral("   Historico: ") + historico + QLatin1Char('\n');
    return d.isEmpty() ? QStringLiteral("   SEM FILTRO") : d;
}

OpcoesFiltro opcoesFiltro(zk::data::Connection& c, int empresa)
{
    // Takes the first column of each row, so each statement must select just the text to show.
    const auto lista = [&](const QString& sql, const QVariantMap& p) {
        QStringList l;
        const auto v = Sql::rowValues(c, sql, p);
        for (qsizetype i = 0; i < v.size(); ++i)
            l << v[i].value(0).toString();
        return l;
    };
    OpcoesFiltro o;
    o.fornecedores = lista(QStringLiteral("SELECT DISTINCT RAZAO_SOCIAL FROM FORNECEDORES WHERE ID_EMPRESA = :E AND "
                                          "RAZAO_SOCIAL IS NOT NULL ORDER BY RAZAO_SOCIAL"),
        { { kE, empresa } });
    o.contas = lista(
        QStringLiteral("SELECT DISTINCT DESCRICAO FROM CONTAS WHERE DESCRICAO IS NOT NULL ORDER BY DESCRICAO"), {});
    o.centrosCusto = lista(
        QStringLiteral("SELECT DISTINCT DESCRICAO FROM CENTRO_CUSTOS WHERE DESCRICAO IS NOT NULL ORDER BY DESCRICAO"),
        {});
    o.historicos = lista(
        QStringLiteral("SELECT DISTINCT DESCRICAO FROM HISTORICOS WHERE DESCRICAO IS NOT NULL ORDER BY DESCRICAO"), {});
    return o;
}

// Fills in the codes for the chosen names and has to run again whenever a name changes. An empty
// name gives 0, and so does one that is not found; the lowest code wins among equal names.
void resolve(zk::data::Connection& c, int empresa, Criterios& cr)
{
    const auto id = [&](const QString& sql, const QString& texto) {
        if (texto.isEmpty())
            return 0;
        return Sql::value(c, sql, { { kE, empresa }, { QStringLiteral("T"), texto } }).toInt();
    };
    cr.idFornecedor = id(QStringLiteral("SELECT FIRST 1 ID_FORNEC FROM FORNECEDORES WHERE ID_EMPRESA = :E AND "
                                        "RAZAO_SOCIAL = :T ORDER BY ID_FORNEC"),
        cr.fornecedor);
    cr.idConta
        = id(QStringLiteral(
                 "SELECT FIRST 1 ID_CONTA FROM CONTAS WHERE ID_EMPRESA = :E AND DESCRICAO = :T ORDER BY ID_CONTA"),
            cr.conta);
    cr.idCentroCusto = id(QStringLiteral("SELECT FIRST 1 CODIGO FROM CENTRO_CUSTOS WHERE ID_EMPRESA = :E AND "
                                         "DESCRICAO = :T ORDER BY CODIGO"),
        cr.centroCusto);
    cr.idHistorico = id(QStringLiteral("SELECT FIRST 1 ID_HISTORICO FROM HISTORICOS WHERE ID_EMPRESA = :E AND "
                                       "DESCRICAO = :T ORDER BY ID_HISTORICO"),
        cr.historico);
}

// Returns the extra conditions, binds their values in p and adds the matching sort columns to
// ordem. The caller's SQL must join the records under the aliases F, C, CC and H, because the sort
// columns use them. The account's column name is an argument since PAGAR calls it CONTA and the
// cash book CODIGO_CONTA.
QString condicoesCadastros(
    const Criterios& cr, const QString& tabela, const QString& conta, QVariantMap& p, QStringList& ordem)
{
    const struct {
        const QString& nome;
        int id;
        QString coluna;
        const char* parametro;
        const char* chave;
    } campos[] = {
        { cr.fornecedor, cr.idFornecedor, QStringLiteral("CODIGO_FORNECEDOR"), "F", "F.RAZAO_SOCIAL" },
        { cr.conta, cr.idConta, conta, "C", "C.DESCRICAO" },
        { cr.centroCusto, cr.idCentroCusto, QStringLiteral("CODIGO_CENTRO_CUSTO"), "CC", "CC.DESCRICAO" },
        { cr.historico, cr.idHistorico, QStringLiteral("ID_HISTORICO"), "H", "H.DESCRICAO" },
    };
    QString sql;
    for (const auto& c : campos) {
        // Decided by the name and not by the code: a name that resolve() did not find still
        // filters, with code 0, and does not open the list to everything.
        if (c.nome.isEmpty())
            continue;
        const QString parametro = QLatin1String(c.parametro);
        // tabela and the column names go into the SQL text, so pass fixed names only. With
        // supplier code 7 and the table P this adds " AND P.CODIGO_FORNECEDOR = :F", binds F to 7
        // and sorts by F.RAZAO_SOCIAL.
        sql += QStringLiteral(" AND %1.%2 = :%3").arg(tabela, c.coluna, parametro);
        p.insert(parametro, c.id);
        ordem << QLatin1String(c.chave);
    }
    return sql;
}

// Builds the statement and fills p with its values; both must be used together. The joins are
// inner joins, so a payable appears only when its account, supplier, cost centre and history all
// exist in the company.
QString consulta(int empresa, const Criterios& cr, Ordem o, QVariantMap& p)
{
    QString sql = QStringLiteral(
        "SELECT P.CODIGO, P.DATA_VENCIMENTO, P.VALOR, H.DESCRICAO, C.DESCRICAO, F.RAZAO_SOCIAL, CC.DESCRICAO, "
        "P.DOCUMENTO, P.DOCUMENTO_DATA_EMISSAO, P.OBS, P.PARCIAL FROM PAGAR P "
        "JOIN CONTAS C ON C.ID_EMPRESA = P.ID_EMPRESA AND C.ID_CONTA = P.CONTA "
        "JOIN FORNECEDORES F ON F.ID_EMPRESA = P.ID_EMPRESA AND F.ID_FORNEC = P.CODIGO_FORNECEDOR "
        "JOIN CENTRO_CUSTOS CC ON CC.ID_EMPRESA = P.ID_EMPRESA AND CC.CODIGO = P.CODIGO_CENTRO_CUSTO "
        "JOIN HISTORICOS H ON H.ID_EMPRESA = P.ID_EMPRESA AND H.ID_HISTORICO = P.ID_HISTORICO "
        "WHERE P.ID_EMPRESA = :E");
    p.insert(kE, empresa);
    QStringList ordem { QStringLiteral("P.DATA_VENCIMENTO") };
    // Either limit may be missing, and both include the day itself.
    if (cr.inicio.isValid()) {
        sql += QStringLiteral(" AND P.DATA_VENCIMENTO >= :DI");
        p.insert(QStringLiteral("DI"), cr.inicio);
    }
    if (cr.fim.isValid()) {
        sql += QStringLiteral(" AND P.DATA_VENCIMENTO <= :DF");
        p.insert(QStringLiteral("DF"), cr.fim);
    }
    sql += condicoesCadastros(cr, QStringLiteral("P"), QStringLiteral("CONTA"), p, ordem);
    // The screen list keeps the due date followed by the filtered records, or uses a fixed order
    // when there is no filter. The reports replace the order altogether, starting with the column
    // they group by.
    switch (o) {
    case Ordem::Lista:
        if (cr.vazio())
            ordem = { QStringLiteral("P.DATA_VENCIMENTO"), QStringLiteral("F.RAZAO_SOCIAL"),
                QStringLiteral("H.DESCRICAO") };
        break;
    case Ordem::Analitico:
        ordem = { QStringLiteral("P.DATA_VENCIMENTO"), QStringLiteral("F.RAZAO_SOCIAL") };
        break;
    case Ordem::Fornecedor:
        ordem = { QStringLiteral("F.RAZAO_SOCIAL"), QStringLiteral("P.DATA_VENCIMENTO") };
        break;
    case Ordem::Conta:
        ordem = { QStringLiteral("C.DESCRICAO"), QStringLiteral("P.DATA_VENCIMENTO") };
        break;
    case Ordem::CentroCusto:
        ordem = { QStringLiteral("CC.DESCRICAO"), QStringLiteral("P.DATA_VENCIMENTO") };
        break;
    case Ordem::Historico:
        ordem = { QStringLiteral("H.DESCRICAO"), QStringLiteral("P.DATA_VENCIMENTO") };
        break;
    }
    // The code comes last as a tie-breaker, so payables equal in all the other columns keep the
    // same order each time.
    ordem << QStringLiteral("P.CODIGO");
    return sql + QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", "));
}

QList<Linha> lista(zk::data::Connection& c, int empresa, const Criterios& cr, Ordem o)
{
    QVariantMap p;
    const QString sql = consulta(empresa, cr, o, p);
    QList<Linha> l;
    const auto v = Sql::rowValues(c, sql, p);
    for (qsizetype i = 0; i < v.size(); ++i) {
        // The positions below follow the column order of the SELECT in consulta(); a column added
        // there has to go at the end or be renumbered here.
        const auto r = v[i];
        Linha x;
        x.codigo = r.value(0).toInt();
        x.vencimento = r.value(1).toDate();
        x.valor = moeda(r.value(2));
        x.historico = r.value(3).toString();
        x.conta = r.value(4).toString();
        x.fornecedor = r.value(5).toString();
        x.centroCusto = r.value(6).toString();
        x.documento = r.value(7).toString();
        x.emissao = r.value(8).toDate();
        x.obs = r.value(9).toString();
        x.parcial = r.value(10).toString().trimmed() == QLatin1String("S");
        l.append(x);
    }
    return l;
}

} // namespace Pagar
