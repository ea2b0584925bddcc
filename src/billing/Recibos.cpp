/*
 * Creates, saves, deletes, searches and words the clinic's receipts. A receipt is first built in
 * memory, either nearly blank or from a medical record with its exams priced, and gets its id and
 * number only when it is inserted. Changes and deletions take the column values loaded earlier and
 * check the row against them inside the writing transaction. Numbers are also recorded in a table
 * of their own, which lets the listing tell a deleted receipt from a number never recorded. The
 * printed texts are composed from the receipt and the clinic's data without touching the database.
 */
#include "billing/Recibos.h"

#include "billing/ValorPorExtenso.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/GeralPrecos.h"
#include "core/TabelaParametros.h"
#include "medical_record/TiposFicha.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QRegularExpression>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace Faturamento {

namespace {

const QString tabela = QStringLiteral("RECIBO");
// This list drives the INSERT, the UPDATE and the check for changes, and each name is also the
// parameter that valores binds. A new column has to be added here, in valores, in `selecao` and in
// deLinha. ID_RECIBO stays out because it is the key and is bound separately.
const QStringList colunas = { QStringLiteral("NR_RECIBO"), QStringLiteral("ID_FICHA"), QStringLiteral("TIPO_EXAME"),
    QStringLiteral("PAGANDO_RECEBENDO"), QStringLiteral("PAGADOR"), QStringLiteral("RECEBEDOR"),
    QStringLiteral("VALOR"), QStringLiteral("DATA"), QStringLiteral("HISTORICO"), QStringLiteral("CNPJ_CPF") };
// deLinha reads these columns by position, so their order is part of the contract. The trailing
// space is needed because the WHERE or ORDER BY is appended directly.
const QString selecao = QStringLiteral("SELECT ID_RECIBO, NR_RECIBO, ID_FICHA, TIPO_EXAME, PAGANDO_RECEBENDO, "
                                       "PAGADOR, RECEBEDOR, VALOR, DATA, HISTORICO, CNPJ_CPF FROM RECIBO ");

QVariantMap chave(int id)
{
    return { { QStringLiteral("ID_RECIBO"), id } };
}

// NULL becomes zero. A text value is first parsed as money; if that fails, or for other types, the
// conversion goes through double, where an unreadable text gives 0.
Moeda moedaDe(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QString)
        if (auto m = Moeda::fromTexto(v.toString()))
            return *m;
    return Moeda::fromDouble(v.toDouble());
}

Recibo deLinha(const QSqlRecord& l)
{
    Recibo r;
    r.idRecibo = l.value(0).toInt();
    r.numero = l.value(1).toInt();
    r.idFicha = l.value(2).toInt();
    r.tipoExame = l.value(3).toString().trimmed();
    r.tipo = l.value(4).toString().trimmed();
    r.pagador = l.value(5).toString();
    r.recebedor = l.value(6).toString();
    r.valor = moedaDe(l.value(7));
    r.data = l.value(8).toDateTime();
    r.historico = l.value(9).toString();
    r.documento = l.value(10).toString().trimmed();
    return r;
}

// Optional texts are stored as NULL when empty, so that blank has a single form in the columns
// written through here.
QVariant textoOuNulo(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// ID_RECIBO is left for gravaRecibo to add. The values are copied at the moment of the call, so
// later changes to the receipt need a new call.
zk::data::Params valores(const Recibo& r)
{
    return { { QStringLiteral("NR_RECIBO"), r.numero }, { QStringLiteral("ID_FICHA"), r.idFicha },
        { QStringLiteral("TIPO_EXAME"), textoOuNulo(r.tipoExame) },
        { QStringLiteral("PAGANDO_RECEBENDO"), textoOuNulo(r.tipo) },
        { QStringLiteral("PAGADOR"), r.pagador.trimmed() }, { QStringLiteral("RECEBEDOR"), r.recebedor.trimmed() },
        { QStringLiteral("VALOR"), r.valor.toDouble() }, { QStringLiteral("DATA"), r.data },
        { QStringLiteral("HISTORICO"), r.historico }, { QStringLiteral("CNPJ_CPF"), textoOuNulo(r.documento) } };
}

// The document's form by its length: 11 a CPF, 14 a CNPJ, else neither.
enum class Documento { Nenhum, Cpf, Cnpj };
// Only the length after normalisation decides; whether the check digits hold is a matter for
// recusaDocumento.
Documento tipoDocumento(const QString& d)
{
    const int n = Geral::NormalizaCNPJ(d).size();
    return n == 11 ? Documento::Cpf : n == 14 ? Documento::Cnpj : Documento::Nenhum;
}

// A document of any other length gives an empty text, so it is left out of the printed receipt.
QString formataDocumento(const QString& d)
{
    switch (tipoDocumento(d)) {
    case Documento::Cpf:
        return Geral::formataCPF(Geral::NormalizaCNPJ(d));
    case Documento::Cnpj:
        return Geral::formatacnpj(Geral::NormalizaCNPJ(d));
    case Documento::Nenhum:
        break;
    }
    return {};
}

} // namespace

// Six is a minimum width: 42 becomes "000042", while 1234567 keeps its seven digits.
QString numeroRecibo(int numero)
{
    return QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0'));
}

// The checks run in order and the first failure is returned with the column it concerns, which
// gravaRecibo passes on in its ValidationError. The document has its own check, recusaDocumento.
std::optional<RecusaRecibo> recusaRecibo(const Recibo& r)
{
    if (r.pagador.trimmed().isEmpty())
        return RecusaRecibo { QStringLiteral("Devedor inexistente"), QStringLiteral("PAGADOR") };
    if (r.recebedor.trimmed().isEmpty())
        return RecusaRecibo { QStringLiteral("Credor inexistente"), QStringLiteral("RECEBEDOR") };
    // Surrounding spaces are ignored here, but a difference in case makes the names different.
    if (r.recebedor.trimmed() == r.pagador.trimmed())
        return RecusaRecibo { QStringLiteral("Devedor igual ao Credor"), QStringLiteral("RECEBEDOR") };
    if (r.valor <= Moeda())
        return RecusaRecibo { QStringLiteral("Valor inexistente ou inválido."), QStringLiteral("VALOR") };
    if (const QString m = Moeda::recusa(r.valor, QStringLiteral("Valor")); !m.isEmpty())
        return RecusaRecibo { m, QStringLiteral("VALOR") };
    // 30 December 1899 is day zero of Delphi and OLE dates, the day an unfilled date can arrive
    // as, so it counts as missing.
    if (!r.data.isValid() || r.data.date() <= QDate(1899, 12, 30))
        return RecusaRecibo { QStringLiteral("Data inexistente ou inválida."), QStringLiteral("DATA") };
    if (r.historico.trimmed().isEmpty())
        return RecusaRecibo { QStringLiteral("Favor preencher o campo \"Referente\"."), QStringLiteral("HISTORICO") };
    return std::nullopt;
}

// An empty result accepts the document. A blank one and the fourteen nines are accepted before the
// length and check digits are looked at.
QString recusaDocumento(const QString& documento)
{
    const QString d = documento.trimmed();
    if (d.isEmpty() || d == QStringLiteral("99999999999999"))
        return {};
    switch (tipoDocumento(d)) {
    case Documento::Cpf:
        return Geral::CPF(d) ? QString() : QStringLiteral("CPF inválido");
    case Documento::Cnpj:
        return Geral::Cgc(d) ? QString() : QStringLiteral("CNPJ inválido");
    case Documento::Nenhum:
        break;
    }
    return QStringLiteral("Documento inválido: um CPF tem 11 dígitos e um CNPJ, 14.");
}

// The number is also written to NR_RECIBO, where listagemRecibos later looks up numbers that have
// no receipt. gravaRecibo calls this inside its transaction, so that row is committed together
// with the receipt.
int reservaNumeroRecibo(zk::data::Connection& c)
{
    const int n = static_cast<int>(Sql::nextId(c, QStringLiteral("GEN_NR_RECIBO")));
    Sql::exec(c, QStringLiteral("INSERT INTO NR_RECIBO (NUMERO) VALUES (:N)"), { { QStringLiteral("N"), n } });
    return n;
}

// Keep this result while the receipt is being edited: it is the `carregado` that gravaRecibo and
// eliminaRecibo compare with the row before writing.
QVariantMap carregaRecibo(zk::data::Connection& c, int idRecibo)
{
    return zk::data::loadRow(c, tabela, chave(idRecibo), colunas);
}

Recibo leRecibo(zk::data::Connection& c, int idRecibo)
{
    const auto l
        = Sql::rows(c, selecao + QStringLiteral("WHERE ID_RECIBO = :ID"), { { QStringLiteral("ID"), idRecibo } });
    if (l.empty())
        throw zk::Error(QStringLiteral("O recibo não existe mais."));
    return deLinha(l.front());
}

// If a record has several receipts, the one with the lowest ID_RECIBO is taken. Having none is an
// ordinary answer here, while leRecibo throws.
std::optional<Recibo> reciboDaFicha(zk::data::Connection& c, int idFicha)
{
    const auto l = Sql::rows(
        c, selecao + QStringLiteral("WHERE ID_FICHA = :F ORDER BY ID_RECIBO"), { { QStringLiteral("F"), idFicha } });
    if (l.empty())
        return std::nullopt;
    return deLinha(l.front());
}

// Nothing is written and no number is spent. The receipt starts as a payment by the clinic ("P"),
// with the receiver left empty, so recusaRecibo refuses it until the user fills it in.
Recibo novoRecibo(zk::data::Connection& c, int idFichaAberta, const QString& clinica, const QDateTime& agora)
{
    Recibo r;
    r.tipo = QStringLiteral("P");
    r.data = agora;
    r.pagador = clinica;
    if (idFichaAberta > 0) {
        const auto l = Sql::rows(c, QStringLiteral("SELECT TIPO_EXAME FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), idFichaAberta } });
        // The record may have been deleted while it was open on the screen; stopping here avoids a
        // receipt tied to a record that is gone.
        if (l.empty())
            throw zk::Error(QStringLiteral("A ficha médica %1 não existe mais.").arg(idFichaAberta));
        r.idFicha = idFichaAberta;
        r.tipoExame = l.front().value(0).toString().trimmed();
    }
    return r;
}

// Works on its own copy and returns it with the id, the number and the normalised document, so the
// caller must go on with the result and not with what it passed in. `carregado` matters only for
// an existing receipt.
Recibo gravaRecibo(zk::data::Connection& c, Recibo r, const QVariantMap& carregado)
{
    if (const auto recusa = recusaRecibo(r))
        throw zk::ValidationError(recusa->mensagem, recusa->campo);
    // This has to come before valores, so that the row stores the normalised form.
    r.documento = Geral::NormalizaCNPJ(r.documento);
    zk::data::Transaction t(c);
    zk::data::Params p = valores(r);
    // An id of 0 marks a receipt not yet stored; any other value takes the update path.
    if (r.idRecibo == 0) {
        r.numero = reservaNumeroRecibo(c);
        r.idRecibo = static_cast<int>(Sql::nextId(c, QStringLiteral("CODIGO_RECIBO")));
        // The parameters built above still hold the number from before the reservation; without
        // this second call the row would be stored with that old NR_RECIBO.
        p = valores(r);
        p.insert(QStringLiteral("ID_RECIBO"), r.idRecibo);
        // The separator carries the colon of each following parameter, giving "VALUES (:ID_RECIBO,
        // :NR_RECIBO, :ID_FICHA, ...". The key and the first column have their colons written out
        // by hand.
        Sql::exec(c,
            QStringLiteral("INSERT INTO RECIBO (ID_RECIBO, ") + colunas.join(QStringLiteral(", "))
                + QStringLiteral(") VALUES (:ID_RECIBO, :") + colunas.join(QStringLiteral(", :")) + QStringLiteral(")"),
            p);
    } else {
        // The UPDATE rewrites every column in `colunas`, even those the user left alone, so the
        // row is first checked against what was loaded; otherwise a change saved meanwhile by
        // someone else would be overwritten unnoticed.
        zk::data::requireUnchanged(c, tabela, chave(r.idRecibo), carregado, colunas);
        QStringList sets;
        for (const QString& col : colunas)
            sets << col + QStringLiteral(" = :") + col;
        p.insert(QStringLiteral("ID_RECIBO"), r.idRecibo);
        Sql::exec(c,
            QStringLiteral("UPDATE RECIBO SET ") + sets.join(QStringLiteral(", "))
                + QStringLiteral(" WHERE ID_RECIBO = :ID_RECIBO"),
            p);
    }
    t.commit();
    return r;
}

// Only the RECIBO row is deleted. The number's row in NR_RECIBO is left alone, and that is what
// makes listagemRecibos show the number as "Excluído".
void eliminaRecibo(zk::data::Connection& c, int idRecibo, const QVariantMap& carregado)
{
    zk::data::Transaction t(c);
    zk::data::requireUnchanged(c, tabela, chave(idRecibo), carregado, colunas);
    Sql::exec(c, QStringLiteral("DELETE FROM RECIBO WHERE ID_RECIBO = :ID"), { { QStringLiteral("ID"), idRecibo } });
    t.commit();
}

// A criterion left blank adds no WHERE, so the search returns all receipts in the order belonging
// to that kind of search.
std::vector<Recibo> pesquisaRecibos(zk::data::Connection& c, const FiltroRecibo& f)
{
    QString onde;
    QString ordem;
    zk::data::Params p;
    switch (f.pesquisa) {
    case PesquisaRecibo::Periodo:
        ordem = QStringLiteral("DATA, RECEBEDOR");
        if (f.de.isValid()) {
            onde = QStringLiteral("WHERE DATA >= :DE AND DATA < :ATE ");
            p.insert(QStringLiteral("DE"), f.de.startOfDay());
            // The upper limit is the start of the following day and is excluded: for 1 to 31 March
            // it is 1 April at 00:00, so a receipt of 31 March at 18:00 is found. Without a valid
            // final date the search covers the initial day alone.
            p.insert(QStringLiteral("ATE"), (f.ate.isValid() ? f.ate : f.de).addDays(1).startOfDay());
        }
        break;
    case PesquisaRecibo::Numero:
        ordem = QStringLiteral("NR_RECIBO, DATA, RECEBEDOR");
        if (f.numero > 0) {
            onde = QStringLiteral("WHERE NR_RECIBO = :N ");
            p.insert(QStringLiteral("N"), f.numero);
        }
        break;
    case PesquisaRecibo::Recebedor:
    case PesquisaRecibo::Pagador: {
        // The column name is one of two constants, because a name cannot be bound as a parameter;
        // the typed text goes only through :T.
        const QString col
            = f.pesquisa == PesquisaRecibo::Recebedor ? QStringLiteral("RECEBEDOR") : QStringLiteral("PAGADOR");
        ordem = col + QStringLiteral(", DATA");
        if (!f.texto.trimmed().isEmpty()) {
            // CONTAINING finds the text anywhere in the name, ignoring case, under the collation
            // given. The CAST fixes the parameter's character set and limits it to 100 characters.
            onde = QStringLiteral("WHERE ") + col
                + QStringLiteral(" COLLATE WIN_PTBR CONTAINING CAST(:T AS VARCHAR(100) CHARACTER SET WIN1252) ");
            p.insert(QStringLiteral("T"), f.texto.trimmed());
        }
        break;
    }
    }
    std::vector<Recibo> r;
    for (const QSqlRecord& l : Sql::rows(c, selecao + onde + QStringLiteral("ORDER BY ") + ordem, p))
        r.push_back(deLinha(l));
    return r;
}

// Only the search by number fills gaps, and it relies on the receipts coming in ascending number,
// as pesquisaRecibos returns them. With receipts 7 and 10, lines for 8 and 9 go in between: if
// NR_RECIBO has 8 but not 9, the first reads "Excluído" and the second has no remark.
std::vector<LinhaListagemRecibo> listagemRecibos(
    zk::data::Connection& c, const std::vector<Recibo>& recibos, PesquisaRecibo pesquisa)
{
    std::vector<LinhaListagemRecibo> r;
    for (const Recibo& x : recibos) {
        if (pesquisa == PesquisaRecibo::Numero && !r.empty()) {
            const int anterior = r.back().numero;
            // Each missing number costs one query, so a wide gap makes the listing slower.
            // Repeated numbers do not enter the loop and are simply listed one after the other.
            for (int n = anterior + 1; n < x.numero; ++n) {
                const bool emitido = !Sql::value(c, QStringLiteral("SELECT NUMERO FROM NR_RECIBO WHERE NUMERO = :N"),
                    { { QStringLiteral("N"),
                        n } }).isNull();
                r.push_back({ std::nullopt, n, emitido ? QStringLiteral("Excluído") : QString() });
            }
        }
        r.push_back({ x, x.numero, QString() });
    }
    return r;
}

// An empty result accepts the period; equal dates pass as a period of one day.
QString recusaPeriodoListagem(const QDate& de, const QDate& ate)
{
    if (!de.isValid() || !ate.isValid())
        return QStringLiteral("Datas inicial e/ou final inexistente(s) ou inválida(s).");
    if (de > ate)
        return QStringLiteral("Data Inicial maior que Data Final");
    return {};
}

ClinicaRecibo clinicaRecibo(zk::data::Connection& c, int idEmpresa)
{
    ClinicaRecibo r;
    const auto l = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, CNPJ_CPF, ENDERECO, BAIRRO, CEP, CIDADE, ESTADO, TELEFONE "
                       "FROM CLINICA WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    // Without a clinic row the fields stay empty and no error is raised, so a receipt can still be
    // worded, only without the clinic's details.
    if (l.empty())
        return r;
    const QSqlRecord& x = l.front();
    r.razaoSocial = x.value(0).toString().trimmed();
    r.cnpj = x.value(1).toString().trimmed();
    r.endereco = Geral::JuntaNaoVazios({ x.value(2).toString(), x.value(3).toString() }, QStringLiteral("-"));
    // Punctuation is dropped first so that differently typed codes print alike: both "01234567"
    // and "01.234-567" become "01234-567". With a digit count other than eight, the bare digits
    // are kept without a hyphen.
    QString cep = x.value(4).toString().remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (cep.size() == 8)
        cep.insert(5, QLatin1Char('-'));
    const QString uf = x.value(6).toString().trimmed();
    r.cepCidadeEstado
        = Geral::JuntaNaoVazios({ Geral::RetornaNomeCidade(c, x.value(5).toInt(), uf), cep, uf }, QStringLiteral("-"));
    const QString telefone = x.value(7).toString().trimmed();
    r.telefone = telefone.isEmpty() ? QString() : QStringLiteral("TELEFONE: ") + telefone;
    return r;
}

// The receipt stores a single document, that of the party other than the clinic: the receiver's
// when the type is "P", the payer's otherwise. The clinic's own CNPJ takes the opposite side, so
// the two branches below mirror each other.
TextosRecibo textosRecibo(const Recibo& r, const ClinicaRecibo& clinica)
{
    const QString doc = r.documento.trimmed();
    const Documento tipo = tipoDocumento(doc);
    const QString cnpjClinica = Geral::formatacnpj(Geral::NormalizaCNPJ(clinica.cnpj));
    const bool pagando = r.tipo == QStringLiteral("P");
    const QString cnpjSob = QStringLiteral("inscrita no CNPJ sob o nº ");
    const QString cpfPortador = QStringLiteral("portador do CPF nº ");

    QString eu, descDoc, docRecebedor, siglaDoc, titPagador, docPagador;
    if (pagando) {
        // "Eu," serves a receiver with a CPF and also one without a recognised document; only a
        // CNPJ makes the receiver a company.
        eu = tipo == Documento::Cnpj ? QStringLiteral("A empresa") : QStringLiteral("Eu,");
        descDoc = tipo == Documento::Cpf ? QStringLiteral(", ") + cpfPortador
            : tipo == Documento::Cnpj    ? QStringLiteral(", ") + cnpjSob
                                         : QString();
        docRecebedor = formataDocumento(doc);
        siglaDoc = tipo == Documento::Cpf ? QStringLiteral("CPF")
            : tipo == Documento::Cnpj     ? QStringLiteral("CNPJ")
                                          : QString();
        titPagador = cnpjSob;
        docPagador = cnpjClinica;
    } else {
        // Here the clinic signs as receiver, so its side is fixed wording with its CNPJ, and only
        // the payer's title depends on the kind of document.
        eu = QStringLiteral("A empresa");
        descDoc = QStringLiteral(", ") + cnpjSob;
        docRecebedor = cnpjClinica;
        siglaDoc = QStringLiteral("CNPJ");
        titPagador = tipo == Documento::Cpf ? QStringLiteral(" ") + cpfPortador
            : tipo == Documento::Cnpj       ? QStringLiteral(" ") + cnpjSob
                                            : QString();
        docPagador = formataDocumento(doc);
    }

    TextosRecibo t;
    t.numero = numeroRecibo(r.numero);
    t.valor = r.valor.toTexto();
    t.valorExtenso = porExtenso(r.valor, { QStringLiteral("REAL"), QStringLiteral("REAIS"), TipoTexto::Minuscula });
    // Both wordings share this ending, so the amount, its spelling in words and the reference
    // cannot differ between them.
    const QString resto = QStringLiteral("o valor supra de R$ ") + t.valor + QStringLiteral(" (") + t.valorExtenso
        + QStringLiteral("), referente à ") + r.historico + QStringLiteral(".");
    t.corpoComDocumentos = r.recebedor + descDoc + docRecebedor + QStringLiteral(", recebeu de ") + r.pagador
        + QStringLiteral(", ") + titPagador + QStringLiteral(" ") + docPagador + QStringLiteral(" ") + resto;
    t.corpoSemDocumentos = eu + QStringLiteral(" ") + r.recebedor + QStringLiteral(", recebeu de ") + r.pagador
        + QStringLiteral(", ") + resto;
    t.assinaturaNome = r.recebedor;
    t.assinaturaDocumento = siglaDoc + QStringLiteral(" ") + docRecebedor;
    return t;
}

// Prepares the receipt of a medical record, with the clinic as receiver and the client as payer,
// but does not save it. Payer, document, date, reference and amount are worked out afresh on every
// call, even if the record already has a receipt.
ReciboFicha reciboDaFichaMedica(zk::data::Connection& c, int idFicha, const ContextoReciboFicha& ctx)
{
    // The LEFT JOINs keep the record when its client or employee row is missing, leaving those
    // names empty. The employee is matched by client and code together.
    const auto fichas = Sql::rows(c,
        QStringLiteral(
            "SELECT f.ID_CLIENTE, f.ID_EMPREGADO, f.TIPO_EXAME, f.DATA_EXAME, f.ID_CLIENTE_AVULSO, "
            "c.RAZAO_SOCIAL, c.CNPJ_CPF, e.NOME FROM FICHA_MEDICA f "
            "LEFT JOIN CLIENTE c ON c.ID_CLIENTE = f.ID_CLIENTE "
            "LEFT JOIN EMPREGADO e ON e.ID_CLIENTE = f.ID_CLIENTE AND e.CODIGO = f.ID_EMPREGADO WHERE f.ID_FICHA = :F"),
        { { QStringLiteral("F"), idFicha } });
    if (fichas.empty())
        throw zk::Error(QStringLiteral("A ficha médica não existe mais."));
    const QSqlRecord& f = fichas.front();
    const int idCliente = f.value(0).toInt();
    const int idEmpregado = f.value(1).toInt();
    const QString tipoExame = f.value(2).toString().trimmed();
    const int idAvulso = f.value(4).toInt();
    const QString nomeCliente = f.value(5).toString().trimmed();
    const QString nomeEmpregado = f.value(7).toString().trimmed();

    const ParametrosGerais par = ParametrosGerais::le(c);
    const QString avulso = par.NOME_CLIENTE_SEM_CONTRATO().trimmed();

    ReciboFicha r;
    // Starting from the stored receipt keeps its id and number, so that saving updates it and does
    // not issue a second one. The fields set below replace its former contents.
    if (auto existente = reciboDaFicha(c, idFicha)) {
        r.recibo = *existente;
        r.existente = true;
    }
    Recibo& x = r.recibo;
    x.idFicha = idFicha;
    x.tipoExame = tipoExame;
    x.data = f.value(3).toDateTime();
    x.recebedor = ctx.razaoSocialEmpresa;
    // The debtor is the record's own client, never the operator's selection.
    if (!avulso.isEmpty() && nomeCliente.compare(avulso, Qt::CaseInsensitive) == 0) {
        // The walk-in's own registration is read only if the record points to one and the
        // parameter enables it. In the other cases, or when that row is gone, the list is empty
        // and the employee becomes the payer, with no document.
        const auto pessoa = idAvulso > 0 && par.AVULSO_CADASTRADO() > 0
            ? Sql::rows(c, QStringLiteral("SELECT RAZAO_SOCIAL, CNPJ_CPF FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :C"),
                { { QStringLiteral("C"), idAvulso } })
            : std::vector<QSqlRecord>();
        if (!pessoa.empty()) {
            x.pagador = pessoa.front().value(0).toString().trimmed();
            x.documento = Geral::NormalizaCNPJ(pessoa.front().value(1).toString());
        } else {
            x.pagador = nomeEmpregado;
            x.documento.clear();
        }
    } else {
        x.pagador = nomeCliente;
        x.documento = Geral::NormalizaCNPJ(f.value(6).toString());
    }
    x.historico = QStringLiteral("\nExame(s) Clínico(s)/Complementar(es) do ") + nomeEmpregado + QStringLiteral("\n");

    Geral::CalculoPreco precos(c, { ctx.idEmpresa, QString(), avulso });
    r.exameClinico = Geral::RetornaDescExame(tipoExame);
    r.valorExameClinico = precos.clinico(idCliente, idEmpregado, idFicha, tipoExame, Geral::ModoPreco::Venda);
    // The amount starts at the clinical exam and grows with each complementary exam kept: 50,00
    // plus exams of 30,00 and 20,00 gives 100,00, and one marked "Não Realizado" adds nothing.
    Moeda total = r.valorExameClinico;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT x.ID_EXAME, t.DESCRICAO, x.RESULTADO FROM FICHA_MEDICA_EXAMES x "
                            "LEFT JOIN TIPO_EXAME t ON t.ID_EMPRESA = :EMP AND t.CODIGO_SERVICO = 'COMPLEMENT' "
                            "AND t.CODIGO = x.ID_EXAME WHERE x.ID_FICHA = :F"),
             { { QStringLiteral("EMP"), ctx.idEmpresa }, { QStringLiteral("F"), idFicha } })) {
        const QString resultado = TiposFicha::textoResultado(l.value(2).toString().trimmed());
        // Exams not performed or not authorised are neither listed nor charged. The comparison is
        // exact, so these texts must stay identical to the ones textoResultado returns.
        if (resultado == QStringLiteral("Não Realizado")
            || resultado == QStringLiteral("NÃO AUTORIZADO (pelo empregador)"))
            continue;
        ExameRecibo e;
        // An exam whose code has no matching type still gets a line, with an empty description,
        // and is priced by its code.
        e.descricao = l.value(1).toString().trimmed();
        // Here the employee comes before the client, the reverse of the clinico call above. Both
        // are plain integers, so swapping them would compile and price the wrong pair.
        e.valor = precos.complementar(idEmpregado, idCliente, idFicha, l.value(0).toString().trimmed());
        total += e.valor;
        r.exames.push_back(std::move(e));
    }
    // Sorting by locale puts accented names where a reader expects them; exams with the same
    // description stay in the order in which they were read.
    std::stable_sort(r.exames.begin(), r.exames.end(),
        [](const ExameRecibo& a, const ExameRecibo& b) { return a.descricao.localeAwareCompare(b.descricao) < 0; });
    // The total replaces any amount the stored receipt had. If it comes to zero, recusaRecibo
    // refuses the receipt when it is saved.
    x.valor = total;
    return r;
}

} // namespace Faturamento
