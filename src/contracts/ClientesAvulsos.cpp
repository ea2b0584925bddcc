/*
 * Validates, saves, lists and deletes one-off clients, keeps their exam prices and searches their
 * employees; a smaller set of checks serves the partner firms' clients. A save runs through salva,
 * which calls valida first, writes the row valida returns and then tries to add an agenda entry.
 * Functions that write open a Transaction and commit as their last database step, so an exception
 * on the way leaves before the commit. No state is kept between calls: the values loaded earlier,
 * needed to detect changes, come in through Entrada. The partner checks reuse the document and
 * physician rules of ClientesAvulsos.
 */
#include "contracts/ClientesAvulsos.h"

#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSet>
#include <QSqlRecord>

#include <algorithm>

using zk::data::Connection;
using zk::data::Params;
namespace Sql = zk::data::Sql;
using zk::data::Transaction;
namespace P = RegistryPesquisa;

namespace {

// A column absent from the map reads as an empty text, the same as a blank one, so the
// required-field checks need no separate test.
QString texto(const QVariantMap& m, const char* col)
{
    return m.value(QString::fromLatin1(col)).toString().trimmed();
}

bool existe(Connection& c, const QString& sql, const Params& p)
{
    return Sql::value(c, sql, p).isValid();
}

Moeda moedaDe(const QVariant& v)
{
    // Null gives a default Moeda. Otherwise the text form is tried first and the double serves
    // only when that text does not parse.
    if (v.isNull() || !v.isValid())
        return {};
    return Moeda::fromTexto(v.toString()).value_or(Moeda::fromDouble(v.toDouble()));
}

// The columns the one-off client's save writes, the key aside.
const QStringList& colunasAvulso()
{
    // One list feeds the INSERT columns, their placeholders, the UPDATE assignments and the
    // comparison in requireUnchanged. A column added here joins all four, and must then also be
    // present in Entrada::campos and Entrada::carregados.
    static const QStringList c = { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("FANTASIA"),
        QStringLiteral("ENDERECO"), QStringLiteral("CEP"), QStringLiteral("ESTADO"), QStringLiteral("TELEFONE"),
        QStringLiteral("CNPJ_CPF"), QStringLiteral("HOME_PAGE"), QStringLiteral("INSC_ESTADUAL"),
        QStringLiteral("CIDADE"), QStringLiteral("MEDICO_COORDENADOR"), QStringLiteral("OBS"),
        QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL"), QStringLiteral("CONTATO"), QStringLiteral("BAIRRO"),
        QStringLiteral("E_MAIL"), QStringLiteral("COORDENADO"), QStringLiteral("ID_REPRESENTANTE") };
    return c;
}

// Name checks trim the document box: a pasted document may carry spaces or
// punctuation, which the stored form drops.
QString documentoDe(const QVariantMap& m)
{
    const QString d = texto(m, "CNPJ_CPF");
    // The no-document value is kept exactly as it is, because valida compares the result with
    // kSemDocumento to choose between the document and the name as the unique key.
    return d == ClientesAvulsos::kSemDocumento ? d : Geral::NormalizaCNPJ(d);
}

} // namespace

namespace ClientesAvulsos {

QList<P::Item> itensPesquisa()
{
    return { { QStringLiteral("1 - Código"), QStringLiteral("ID_CLIENTE"), P::Comparacao::Simples, true },
        { QStringLiteral("2 - Razão Social"), QStringLiteral("RAZAO_SOCIAL"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("3 - CNPJ"), QStringLiteral("CNPJ_CPF"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("4 - Fantasia"), QStringLiteral("FANTASIA"), P::Comparacao::MaiusculaColacao } };
}

QString formataDocumento(const QString& documento)
{
    // A value that already has punctuation is returned untouched, so formatting twice does no
    // harm. Otherwise "11122233344" becomes "111.222.333-44" and "11222333444455" becomes
    // "11.222.333/4444-55". The no-document value has 14 characters too, and so is shown with CNPJ
    // punctuation.
    if (documento.contains(u'.') || documento.contains(u'/'))
        return documento;
    const QString d = documento.trimmed();
    if (d.size() == 11)
        return d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9);
    if (d.size() == 14)
        return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12);
    return documento;
}

void validaDocumento(const QString& documento, const QString& campo)
{
    const QString d = documento.trimmed();
    if (d.isEmpty() || d == kSemDocumento)
        return;
    // Normalised first, so a document typed with punctuation is measured and tested in its bare
    // form. The length only picks the message once the test has failed.
    const QString n = Geral::NormalizaCNPJ(d);
    if (Geral::TestaCNPJCPF(n))
        return;
    throw zk::ValidationError(n.size() == 11 ? QStringLiteral("CPF inválido")
            : n.size() == 14                 ? QStringLiteral("CNPJ inválido")
                                             : QStringLiteral("CPF/CNPJ inválido"),
        campo);
}

int medicoPorNome(Connection& c, const QString& nome)
{
    if (nome.trimmed().isEmpty())
        return 0;
    const QVariant v = Sql::value(c, QStringLiteral("SELECT FIRST 1 ID_MEDICO FROM MEDICO WHERE NOME = :N"),
        { { QStringLiteral("N"), nome.trimmed() } });
    // A physician not found and a blank name both end as 0, which validaCoordenador refuses only
    // when eSocial events are on.
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

void validaCoordenador(Connection& c, bool gerarEventos, int idMedico)
{
    if (!gerarEventos)
        return;
    const QString campo = QStringLiteral("MEDICO_COORDENADOR");
    if (idMedico <= 0)
        throw zk::ValidationError(QStringLiteral("Favor selecionar o médico coordenador do PCMSO\n"
                                                 "que será responsavel pelos eventos gerados para o eSocial"),
            campo);
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT RESPREG_CPFRESP, RESPREG_IDEOC, RESPREG_NROC, RESPREG_UFOC FROM MEDICO "
                       "WHERE ID_MEDICO = :ID"),
        { { QStringLiteral("ID"), idMedico } });
    // Reads the first row without checking that there is one, so it may be called only after
    // r.empty() has been ruled out. The order of the || chain below ensures that.
    const auto vazio = [&](int i) { return r.front().value(i).toString().trimmed().isEmpty(); };
    if (r.empty() || !Geral::CPF(r.front().value(0).toString()) || vazio(1) || vazio(2) || vazio(3))
        throw zk::ValidationError(QStringLiteral("O cadastro do médico coordenador selecionado está incompleto.\n"
                                                 "Verifique a identificação do Órgão de Classe, CRM, UF-CRM e CPF."),
            campo);
}

// Works on a copy of the typed fields, so the caller's Entrada stays as it was and the corrected
// values exist only in the returned row. The order of the checks decides which message the
// operator sees first when several fields are wrong.
QVariantMap valida(Connection& c, const Entrada& e, bool incluindo)
{
    QVariantMap r = e.campos;
    const int medico = medicoPorNome(c, e.medicoCoordenador);
    // Only the value 1 turns the events on; null, empty or non-numeric text converts to 0 and
    // skips the physician's check.
    validaCoordenador(c, r.value(QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL")).toInt() == 1, medico);
    const QString nome = texto(r, "RAZAO_SOCIAL");
    if (nome.isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Razão Social"), QStringLiteral("RAZAO_SOCIAL"));
    if (texto(r, "CNPJ_CPF").isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o CNPJ"), QStringLiteral("CNPJ_CPF"));
    // Leaving the box checks it; a paste or a shortcut to "Grava" skips that.
    validaDocumento(texto(r, "CNPJ_CPF"));
    const QString documento = documentoDe(r);

    // The refusal points at the field that serves as the key: the name when the client has no
    // document, the document otherwise.
    const QString campoRecusa
        = documento == kSemDocumento ? QStringLiteral("RAZAO_SOCIAL") : QStringLiteral("CNPJ_CPF");
    if (documento != kSemDocumento) {
        const QVariant outro
            = Sql::value(c, QStringLiteral("SELECT FIRST 1 CNPJ_CPF FROM CLIENTE_AVULSO WHERE CNPJ_CPF = :D"),
                { { QStringLiteral("D"), documento } });
        if (outro.isValid()) {
            if (incluindo)
                throw zk::ValidationError(QStringLiteral("CNPJ/CPF já cadastrado."), campoRecusa);
            // The row found may be the client's own, so an alteration passes when its document
            // equals the one held before editing. Keeping the document is accepted; changing it to
            // one already in the table is refused.
            if (Geral::NormalizaCNPJ(outro.toString()) != Geral::NormalizaCNPJ(e.documentoAnterior))
                throw zk::ValidationError(QStringLiteral("Você está tentando alterar este CNPJ/CPF para a de um "
                                                         "cliente já cadastrado."),
                    campoRecusa);
        }
    } else {
        // The name is searched among all one-off clients, including those that have a document, so
        // a client without one cannot take a name in use there.
        const QVariant outro
            = Sql::value(c, QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL FROM CLIENTE_AVULSO WHERE RAZAO_SOCIAL = :N"),
                { { QStringLiteral("N"), nome } });
        if (outro.isValid()) {
            if (incluindo)
                throw zk::ValidationError(QStringLiteral("Cliente já cadastrado."), campoRecusa);
            if (outro.toString().trimmed() != e.nomeAnterior.trimmed())
                throw zk::ValidationError(QStringLiteral("Você está tentando alterar esta razão social para a de "
                                                         "um cliente já cadastrado."),
                    campoRecusa);
        }
    }
    r.insert(QStringLiteral("RAZAO_SOCIAL"), nome);
    r.insert(QStringLiteral("CNPJ_CPF"), documento);
    // Replaces whatever the field held with the id found from the list's text; 0 is stored when no
    // physician was found.
    r.insert(QStringLiteral("MEDICO_COORDENADOR"), medico);
    return r;
}

// Only builds the question. salva does not call it, so the caller has to ask before saving.
QString perguntaClienteAtivo(Connection& c, const QString& documento)
{
    const QString d = documento.trimmed() == kSemDocumento ? kSemDocumento : Geral::NormalizaCNPJ(documento);
    if (d.isEmpty())
        return {};
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' AND CNPJ_CPF = :D "
                       "ORDER BY ID_CLIENTE"),
        { { QStringLiteral("D"), d } });
    if (r.empty())
        return {};
    // Both values go into a single arg() call, which fills the markers in one pass; a name
    // containing "%1" or "%2" is therefore not expanded again.
    return QStringLiteral("Existe um CNPJ no CADASTRO de CLIENTES, igual a esse CLIENTE AVULSO.\n\nCódigo: %1\n"
                          "Razão Social: %2\n\nTem certeza de que deseja cadastrar esse cliente como AVULSO ?")
        .arg(r.front().value(0).toString(), r.front().value(1).toString().trimmed());
}

int salva(Connection& c, const Entrada& e, bool incluindo)
{
    const QVariantMap r = valida(c, e, incluindo);
    // The id must already be in the fields, for a new client as well: nothing here generates one.
    const int id = r.value(QStringLiteral("ID_CLIENTE")).toInt();
    if (id <= 0)
        throw zk::Error(QStringLiteral("Cliente sem código."));
    Params p { { QStringLiteral("ID_CLIENTE"), id } };
    QStringList sets, valores;
    for (const QString& col : colunasAvulso()) {
        // Every column of the list is written, so the fields have to carry the whole row. A column
        // left out arrives as an empty QVariant and would replace the stored value on an
        // alteration.
        QVariant v = r.value(col);
        // An emptied number box stores null, not an empty text.
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()
            && (col == u"CIDADE" || col == u"ID_REPRESENTANTE" || col == u"COORDENADO"
                || col == u"GERAR_EVENTOS_DO_ESOCIAL"))
            v = QVariant();
        p.insert(col, v);
        // arg() replaces both markers, giving for example "CEP = :CEP". The placeholder has the
        // column's name, which lets the same parameter map serve the INSERT and the UPDATE.
        sets << QStringLiteral("%1 = :%1").arg(col);
        valores << QLatin1Char(':') + col;
    }
    Transaction t(c);
    if (incluindo) {
        Sql::exec(c,
            QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, %1) VALUES (:ID_CLIENTE, %2)")
                .arg(colunasAvulso().join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
            p);
    } else {
        // Compares the stored row with the one loaded for editing before the UPDATE, so that
        // another desk's change raises a conflict instead of being overwritten.
        zk::data::requireUnchanged(c, QStringLiteral("CLIENTE_AVULSO"), { { QStringLiteral("ID_CLIENTE"), id } },
            e.carregados, colunasAvulso());
        if (Sql::execAffected(c,
                QStringLiteral("UPDATE CLIENTE_AVULSO SET %1 WHERE ID_CLIENTE = :ID_CLIENTE")
                    .arg(sets.join(QStringLiteral(", "))),
                p)
            != 1)
            throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    }
    // The agenda entry is a convenience: its failure keeps the client.
    try {
        // Must follow the write, because lancaAgenda reads the client back from CLIENTE_AVULSO. It
        // runs on alterations too, so a renamed client can gain an entry under the new name. Only
        // zk::DbError is absorbed; another exception would leave before the commit and lose the
        // save.
        lancaAgenda(c, e.idEmpresa, id);
    } catch (const zk::DbError&) {
    }
    t.commit();
    return id;
}

bool lancaAgenda(Connection& c, int idEmpresa, int idCliente)
{
    Transaction t(c);
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CEP, ESTADO, CONTATO, E_MAIL, HOME_PAGE, CIDADE "
                       "FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :ID"),
        { { QStringLiteral("ID"), idCliente } });
    if (linhas.empty())
        return false;
    const QSqlRecord& l = linhas.front();
    const QString nome = l.value(0).toString().trimmed();
    // The name alone decides: an entry under another company also prevents a new one.
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM AGENDA WHERE NOME = :N"), { { QStringLiteral("N"), nome } }))
        return false;
    // A company id of 0 or less falls back to company 1.
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENDA (ID_AGENDA, ID_EMPRESA, NOME, ENDERECO, BAIRRO, CEP, ESTADO, CONTATO, "
                       "E_MAIL, HOME_PAGE, CIDADE) VALUES (:ID, :EMP, :NOME, :END, :BAIRRO, :CEP, :UF, :CONTATO, "
                       ":EMAIL, :HOME, :CIDADE)"),
        { { QStringLiteral("ID"), Sql::nextId(c, QStringLiteral("CODIGO_AGENDA")) },
            { QStringLiteral("EMP"), idEmpresa > 0 ? idEmpresa : 1 }, { QStringLiteral("NOME"), nome.left(80) },
            { QStringLiteral("END"), l.value(1).toString().left(60) }, { QStringLiteral("BAIRRO"), l.value(2) },
            { QStringLiteral("CEP"), l.value(3) }, { QStringLiteral("UF"), l.value(4) },
            { QStringLiteral("CONTATO"), l.value(5) }, { QStringLiteral("EMAIL"), l.value(6) },
            { QStringLiteral("HOME"), l.value(7) }, { QStringLiteral("CIDADE"), l.value(8) } });
    t.commit();
    return true;
}

QString verificaEliminacao(Connection& c, int idCliente)
{
    // Each entry gives a table, the column that refers to the client and the refusal text. Another
    // dependent table is covered by adding an entry.
    return P::primeiraReferencia(c,
        { { QStringLiteral("FICHA_MEDICA"), QStringLiteral("ID_CLIENTE_AVULSO"),
            QStringLiteral("Este registro não pode ser eliminado pois existem registros dependentes na tabela "
                           "FICHA_MEDICA") } },
        idCliente);
}

void elimina(Connection& c, int idCliente)
{
    Transaction t(c);
    // Checked inside the transaction that deletes, so the caller need not have asked beforehand.
    const QString recusa = verificaEliminacao(c, idCliente);
    if (!recusa.isEmpty())
        throw zk::Error(recusa);
    if (Sql::execAffected(c, QStringLiteral("DELETE FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :ID"),
            { { QStringLiteral("ID"), idCliente } })
        != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

QList<LinhaListagem> listagem(Connection& c)
{
    QList<LinhaListagem> r;
    for (const QSqlRecord& l : Sql::rows(
             c, QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF FROM CLIENTE_AVULSO ORDER BY RAZAO_SOCIAL")))
        r.append({ l.value(0).toInt(), l.value(1).toString().trimmed(), formataDocumento(l.value(2).toString()) });
    return r;
}

QList<Exame> exames(Connection& c, int idEmpresa)
{
    QList<Exame> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT CODIGO, DESCRICAO FROM TIPO_EXAME WHERE ID_EMPRESA = :E ORDER BY DESCRICAO"),
             { { QStringLiteral("E"), idEmpresa } }))
        r.append({ l.value(0).toString().trimmed(), l.value(1).toString().trimmed() });
    return r;
}

QList<Preco> precos(Connection& c, int idCliente)
{
    QList<Preco> r;
    // The select reads the code, the value and then the description, hence the index order 0, 2, 1
    // below. A price whose code has no exam type is still listed, with an empty description.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT P.ID_EXAME, P.VALOR, (SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T "
                            "WHERE T.CODIGO = P.ID_EXAME) FROM AVULSO_TABELA_PRECO P WHERE P.ID_CLIENTE_AVULSO = :C"),
             { { QStringLiteral("C"), idCliente } }))
        r.append({ l.value(0).toString().trimmed(), l.value(2).toString().trimmed(), moedaDe(l.value(1)) });
    // Sorted here so that the order follows Geral::ComparaTexto; the stable sort keeps equal
    // descriptions in the order they were read.
    std::stable_sort(r.begin(), r.end(),
        [&](const Preco& a, const Preco& b) { return Geral::ComparaTexto(a.descricao, b.descricao) < 0; });
    return r;
}

void incluiExame(Connection& c, const Moeda& precoInicial, int idCliente, const QString& exame)
{
    const Params chave { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), exame.trimmed() } };
    Transaction t(c);
    if (existe(c,
            QStringLiteral("SELECT FIRST 1 1 FROM AVULSO_TABELA_PRECO WHERE ID_CLIENTE_AVULSO = :C AND ID_EXAME = :E"),
            chave))
        throw zk::ValidationError(QStringLiteral("Exame já lançado..."), QStringLiteral("ID_EXAME"));
    // The value is added to a copy because the SELECT above has no :V; the key parameters are the
    // same in both statements.
    Params p = chave;
    p.insert(QStringLiteral("V"), precoInicial.toDouble());
    Sql::exec(c,
        QStringLiteral("INSERT INTO AVULSO_TABELA_PRECO (ID_CLIENTE_AVULSO, ID_EXAME, VALOR) "
                       "VALUES (:C, :E, :V)"),
        p);
    t.commit();
}

void eliminaExame(Connection& c, int idCliente, const QString& exame)
{
    Transaction t(c);
    // Anything other than one deleted row means the price was already gone, and that is reported
    // rather than ignored.
    if (Sql::execAffected(c,
            QStringLiteral("DELETE FROM AVULSO_TABELA_PRECO WHERE ID_CLIENTE_AVULSO = :C AND ID_EXAME = :E"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), exame.trimmed() } })
        != 1)
        throw zk::Error(QStringLiteral("O exame não está mais na tabela de preços deste cliente."));
    t.commit();
}

void gravaPrecos(Connection& c, int idCliente, const QList<Preco>& lista)
{
    Transaction t(c);
    // Only updates, so each exam must have been added through incluiExame. If the second of three
    // exams has since been removed, the throw comes before the commit and the first price is not
    // kept either. An empty list changes nothing.
    for (const Preco& p : lista)
        if (Sql::execAffected(c,
                QStringLiteral("UPDATE AVULSO_TABELA_PRECO SET VALOR = :V WHERE ID_CLIENTE_AVULSO = :C AND "
                               "ID_EXAME = :E"),
                { { QStringLiteral("V"), p.valor.toDouble() }, { QStringLiteral("C"), idCliente },
                    { QStringLiteral("E"), p.exame } })
            != 1)
            throw zk::Error(QStringLiteral("O exame %1 não está mais na tabela de preços deste cliente.").arg(p.exame));
    t.commit();
}

QStringList empresasDosEmpregados(Connection& c, int idCliente)
{
    QStringList r;
    QSet<QString> vistas;
    for (const QSqlRecord& l : Sql::rows(c, QStringLiteral("SELECT NOME_CLIENTE FROM EMPREGADO WHERE ID_CLIENTE = :C"),
             { { QStringLiteral("C"), idCliente } })) {
        // An employee registered without a company is skipped: stopping at
        // it would make the list depend on the order the rows come in.
        const QString nome = l.value(0).toString().trimmed();
        if (nome.isEmpty())
            continue;
        // Names are compared after trimming, so entries differing only in outer spaces count once.
        // The set answers whether a name was seen, while the list holds the result to be sorted.
        if (!vistas.contains(nome)) {
            vistas.insert(nome);
            r << nome;
        }
    }
    std::stable_sort(
        r.begin(), r.end(), [&](const QString& a, const QString& b) { return Geral::ComparaTexto(a, b) < 0; });
    return r;
}

QList<EmpregadoAvulso> buscaEmpregados(Connection& c, int idCliente, const QString& empresa, const QString& texto)
{
    QList<EmpregadoAvulso> r;
    // A blank text stops here; as a prefix it would match every name. The parameter hides the
    // helper texto() throughout this function.
    if (texto.trimmed().isEmpty())
        return r;
    // The limit is put into the SQL by arg(), while the typed values are bound as parameters.
    // DEMITIDO counts as not dismissed when null or empty. ESCAPE makes the backslash the escape
    // character of the pattern built by padraoLike.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT FIRST %1 CODIGO, NOME, CODIGO_ESPECIAL FROM EMPREGADO WHERE ID_CLIENTE = :C "
                            "AND NOME_CLIENTE = :EMP AND (DEMITIDO IS NULL OR DEMITIDO = '') "
                            "AND NOME COLLATE WIN_PTBR LIKE :P ESCAPE '\\' ORDER BY NOME")
                 .arg(kLimiteBuscaEmpregados),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("EMP"), empresa },
                 { QStringLiteral("P"), P::padraoLike(texto, false) } }))
        r.append({ l.value(0).toInt(), l.value(1).toString().trimmed(), l.value(2).toString().trimmed() });
    return r;
}

} // namespace ClientesAvulsos

namespace ClientesParceira {

// The order matters: itemDaBusca returns positions in this list.
QList<P::Item> itensPesquisa()
{
    return { { QStringLiteral("1 - Código"), QStringLiteral("ID_CLIENTE"), P::Comparacao::Simples, true },
        { QStringLiteral("2 - Razão Social"), QStringLiteral("RAZAO_SOCIAL"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("3 - CPF/CNPJ"), QStringLiteral("CNPJ_CPF"), P::Comparacao::MaiusculaColacao } };
}

int itemDaBusca(const QString& texto)
{
    if (!P::soDigitos(texto))
        return 1;
    // "123456" gives 0, the code, and "1234567" gives 2, the document. The size is that of the
    // text as typed, without trimming.
    return texto.size() <= 6 ? 0 : 2;
}

// Unlike ClientesAvulsos::valida, it checks the physician last, looks for no duplicates and leaves
// the fields unchanged. The caller has to store the returned id, which is 0 when no physician was
// found and events are off.
int valida(Connection& c, const QVariantMap& campos, const QString& medicoCoordenador)
{
    if (texto(campos, "RAZAO_SOCIAL").isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Razão Social"), QStringLiteral("RAZAO_SOCIAL"));
    if (texto(campos, "CNPJ_CPF").isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o CNPJ"), QStringLiteral("CNPJ_CPF"));
    ClientesAvulsos::validaDocumento(texto(campos, "CNPJ_CPF"));
    const int medico = ClientesAvulsos::medicoPorNome(c, medicoCoordenador);
    ClientesAvulsos::validaCoordenador(
        c, campos.value(QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL")).toInt() == 1, medico);
    return medico;
}

QString verificaEliminacao(Connection& c, int idCliente)
{
    // Uses a different column from the one-off clients' check on the same table, so a medical
    // record of one-off client 7 does not block partner client 7.
    return P::primeiraReferencia(c,
        { { QStringLiteral("FICHA_MEDICA"), QStringLiteral("ID_CLIENTE_PARCERIA"),
            QStringLiteral("Este cliente da empresa parceira não pode ser eliminado\npois existem registros fazendo "
                           "referência a ele\nno cadastro de fichas médicas") } },
        idCliente);
}

} // namespace ClientesParceira
