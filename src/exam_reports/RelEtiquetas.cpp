/*
 * Produces labels in two stages: queries become plain rows with their texts already cut and
 * formatted, and rows become either dot matrix text pages or a graphic report. The query functions
 * end by sorting with ordenaPorNome, so the page and report functions simply keep the order they
 * are given and need no connection. Admission labels share one query, admissoes, whose pending
 * flag and name rule decide which employees get a row. City names go through a cache that lives
 * for a single call, and progress is reported per database row read, including rows that are then
 * skipped.
 */
#include "exam_reports/RelEtiquetas.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QHash>
#include <QSqlRecord>

#include <memory>

// Q_INIT_RESOURCE declares an external function and so cannot be used inside a namespace, which is
// why this sits above Etiquetas. The report functions call it before loading a template; repeated
// calls do no harm.
static void carregaModelosEtiquetas()
{
    Q_INIT_RESOURCE(etiquetas);
}

namespace Etiquetas {

namespace {

using zk::data::Connection;
using zk::dotmatrix::Atributo;
using zk::dotmatrix::PaginaTexto;
namespace Sql = zk::data::Sql;

// Wide enough for the longest line: an address from its 51st character.
constexpr int kColunas = 200;
// Serves both as the cut for names and as the width to which passaNomePasta brings the two names
// it compares.
constexpr int kNome = 80;
constexpr int kCliente = 82;

// A null or unknown field gives an empty text here and 0 in inteiro, so a misspelt column name
// shows up as blank data and not as an error.
QString texto(const QSqlRecord& r, const char* campo)
{
    return r.value(QLatin1String(campo)).toString();
}
int inteiro(const QSqlRecord& r, const char* campo)
{
    return r.value(QLatin1String(campo)).toInt();
}

// Reports a whole percentage, rounded down: 3 of 8 rows gives 37. A total of 0 reports 100 and
// avoids the division. The result tells whether the user cancelled; a caller that ignores it
// carries on to the end.
bool avanca(const Progresso& progresso, qsizetype feitos, qsizetype total)
{
    progresso.avanca(total > 0 ? int(feitos * 100 / total) : 100);
    return progresso.cancelou();
}

// City names asked once per city and state.
class Cidades {
public:
    explicit Cidades(Connection& c)
        : m_c(c)
    {
    }
    QString nome(int id, const QString& uf)
    {
        // The separator keeps number and state apart in the key, as in "12/SP".
        const QString chave = QString::number(id) + u'/' + uf;
        auto it = m_nomes.constFind(chave);
        // An empty answer is stored as well, so a city that is not found is not asked for again
        // within the same run.
        if (it == m_nomes.constEnd())
            it = m_nomes.insert(chave, Geral::RetornaNomeCidade(m_c, id, uf));
        return *it;
    }

private:
    Connection& m_c;
    QHash<QString, QString> m_nomes;
};

// Each line of a label at column 1; an extra empty line gives the last one
// its line feed.
PaginaTexto etiqueta(const QVector<QPair<QString, Atributo>>& linhas, bool ultimaComAvanco)
{
    // Page lines count from 1 while the list counts from 0, hence i + 1. The extra line is only
    // reserved in the height, never written.
    PaginaTexto p(int(linhas.size()) + (ultimaComAvanco ? 1 : 0), kColunas);
    for (int i = 0; i < linhas.size(); ++i)
        p.escreve(i + 1, 1, Geral::RemoveAcentos(linhas.at(i).first), linhas.at(i).second);
    return p;
}

// The employee rows of the client's queued admission labels (only those not
// produced when `pendentes`) whose names pass the folder name rule; the inner
// join skips labels whose employee no longer exists.
std::vector<QSqlRecord> admissoes(
    Connection& c, int idCliente, bool pendentes, const QString& aPartirDe, const Progresso& progresso);

// A mail label: the name in two large bold lines of 16, the address in
// condensed lines of 50 and the rest, then `ultima`.
PaginaTexto etiquetaEndereco(const QString& nome, const QString& endereco, const QString& ultima)
{
    // Only the first 32 characters of the name are printed; a name of 40 loses its last 8. An
    // address of 120 is split into 50 and 70. With the extra line the label is always 6 lines
    // high, even when `ultima` is empty.
    return etiqueta({ { nome.mid(0, 16), Atributo::GrandeNegrito }, { nome.mid(16, 16), Atributo::GrandeNegrito },
                        { endereco.mid(0, 50), Atributo::Condensado }, { endereco.mid(50), Atributo::Condensado },
                        { ultima, Atributo::Condensado } },
        true);
}

} // namespace

// Zero and negative counts are refused; nullopt means the number can be used.
std::optional<QString> recusaCopias(int copias)
{
    if (copias > 0)
        return std::nullopt;
    return CopiasInvalidas;
}

// Expects the 11 bare digits: "12345678901" becomes "123.456.789-01". Nothing is validated, and an
// empty value still yields the separators.
QString cpfFormatado(const QString& cpf)
{
    return cpf.mid(0, 3) + u'.' + cpf.mid(3, 3) + u'.' + cpf.mid(6, 3) + u'-' + cpf.mid(9, 2);
}

// Expects 8 bare digits: "01234567" becomes "01234-567", and an empty value becomes "-".
QString cepFormatado(const QString& cep)
{
    return cep.mid(0, 5) + u'-' + cep.mid(5, 3);
}

// With no starting name, or only blanks, every name passes. Otherwise a name passes when the
// starting name compares strictly below it, so an identical name does not. Both sides are trimmed
// and padded alike first; the comparison is case sensitive and goes by character code, not by the
// language's alphabetical order.
bool passaNomePasta(const QString& aPartirDe, const QString& nome)
{
    if (aPartirDe.trimmed().isEmpty())
        return true;
    const QString a = Geral::PADLCHAR(aPartirDe.trimmed(), QStringLiteral(" "), kNome);
    const QString b = Geral::PADLCHAR(nome.trimmed(), QStringLiteral(" "), kNome);
    return QString::compare(a, b) < 0;
}

namespace {

// The statement has no ORDER BY, so callers must sort what they build. Progress advances here, but
// a cancel is not acted upon: the full list is returned. An employee queued twice for the client
// would come back twice.
std::vector<QSqlRecord> admissoes(
    Connection& c, int idCliente, bool pendentes, const QString& aPartirDe, const Progresso& progresso)
{
    const QString todas = QStringLiteral(
        "SELECT E.ID_CLIENTE, E.CODIGO, E.NOME, E.CPF, E.CODIGO_SETOR, E.CODIGO_FUNCAO, E.ENDERECO, E.BAIRRO, E.CEP, "
        "E.CIDADE, E.ESTADO FROM ETIQUETAS_ADMISSIONAL A JOIN EMPREGADO E ON E.CODIGO = A.ID_EMPREGADO "
        "WHERE A.ID_CLIENTE = :CLI");
    // A label counts as not yet produced when GERADA is either NULL or empty;
    // haEtiquetasAdmissionais uses the same test, and the two must change together.
    const QString soPendentes = todas + QStringLiteral(" AND (A.GERADA IS NULL OR A.GERADA = '')");
    const auto linhas = Sql::rows(c, pendentes ? soPendentes : todas, { { QStringLiteral("CLI"), idCliente } });
    std::vector<QSqlRecord> r;
    qsizetype feitos = 0;
    for (const QSqlRecord& l : linhas) {
        avanca(progresso, ++feitos, qsizetype(linhas.size()));
        // The name is cut before the test so that the rule sees the same text that the label row
        // will carry.
        if (passaNomePasta(aPartirDe, texto(l, "NOME").left(kNome)))
            r.push_back(l);
    }
    return r;
}

} // namespace

// Asks only whether a row exists, over the queue of all clients: the query selects a constant, and
// a valid value means that at least one row was found.
bool haEtiquetasAdmissionais(Connection& c)
{
    return Sql::value(
        c, QStringLiteral("SELECT FIRST 1 1 FROM ETIQUETAS_ADMISSIONAL WHERE GERADA IS NULL OR GERADA = ''"))
        .isValid();
}

// Reads the client name once, since all rows belong to the same client. This function does not
// mark the labels as produced.
QVector<Pasta> pastas(
    Connection& c, int idCliente, bool somenteAdmissionais, const QString& aPartirDe, const Progresso& progresso)
{
    const QString cliente = Geral::RazaoSocialCliente(c, idCliente).left(kCliente);
    QVector<Pasta> r;
    for (const QSqlRecord& l : admissoes(c, idCliente, somenteAdmissionais, aPartirDe, progresso)) {
        Pasta p;
        p.idCliente = idCliente;
        p.cliente = cliente;
        p.idEmpregado = inteiro(l, "CODIGO");
        p.nome = texto(l, "NOME").left(kNome);
        // Employee number, then client number: employee 123 of client 45 gives "123-45".
        p.codigoEspecial = QString::number(p.idEmpregado) + u'-' + QString::number(idCliente);
        p.cpf = cpfFormatado(texto(l, "CPF"));
        r.append(p);
    }
    ordenaPorNome(r);
    return r;
}

QString esperaAniversariantes(int mes)
{
    return QStringLiteral("Processando Aniversariantes do Mes de ") + Geral::MesExtenso(mes).toUpper()
        + QStringLiteral("...");
}

// Reads all employees without a dismissal mark who have a birth date and picks the month here, so
// progress and cancelling cover the whole scan, not just the matches. The left join keeps
// employees whose client is not found, with an empty client name.
Aniversariantes aniversariantes(Connection& c, int mes, const Progresso& progresso)
{
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT E.ID_CLIENTE, C.RAZAO_SOCIAL, E.CODIGO, E.NOME, E.CODIGO_SETOR, E.CODIGO_FUNCAO, "
                       "E.ENDERECO, E.BAIRRO, E.CIDADE, E.ESTADO, E.CEP, E.DATA_NASCIMENTO FROM EMPREGADO E "
                       "LEFT JOIN CLIENTE C ON C.ID_CLIENTE = E.ID_CLIENTE "
                       "WHERE (E.DEMITIDO IS NULL OR E.DEMITIDO = '') AND E.DATA_NASCIMENTO IS NOT NULL "
                       "ORDER BY E.NOME"));
    Aniversariantes r;
    Cidades cidades(c);
    qsizetype feitos = 0;
    for (const QSqlRecord& l : linhas) {
        if (avanca(progresso, ++feitos, qsizetype(linhas.size()))) {
            // The rows gathered so far are kept, sorted and returned; the flag is what tells a
            // caller that the list is incomplete.
            r.cancelado = true;
            break;
        }
        const QDate nascimento = l.value(QStringLiteral("DATA_NASCIMENTO")).toDate();
        // The month is tested before the sector, function and city lookups, which are therefore
        // made only for rows that stay. An invalid date has month 0 and matches no real month.
        if (nascimento.month() != mes)
            continue;
        Aniversariante a;
        a.idCliente = inteiro(l, "ID_CLIENTE");
        a.cliente = texto(l, "RAZAO_SOCIAL").left(kNome);
        a.idEmpregado = inteiro(l, "CODIGO");
        a.nome = texto(l, "NOME").left(kNome);
        a.idSetor = inteiro(l, "CODIGO_SETOR");
        a.setor = Geral::RetornaDescSetor(c, a.idCliente, a.idSetor).left(60);
        a.idFuncao = inteiro(l, "CODIGO_FUNCAO");
        a.funcao = Geral::RetornaDescFuncao(c, a.idCliente, a.idFuncao).left(50);
        const QString uf = texto(l, "ESTADO");
        // Gives "street-district-city-state, CEP: 01234-567"; empty parts leave their hyphens in
        // place.
        a.endereco = (texto(l, "ENDERECO") + u'-' + texto(l, "BAIRRO") + u'-' + cidades.nome(inteiro(l, "CIDADE"), uf)
                         + u'-' + uf)
                         .trimmed()
            + QStringLiteral(", CEP: ") + cepFormatado(texto(l, "CEP"));
        // The cut comes after the postcode is added, so with a very long address it is the
        // postcode at the end that is lost first. The limit equals the page width kColunas.
        a.endereco = a.endereco.left(200);
        a.nascimento = nascimento;
        r.linhas.append(a);
    }
    ordenaPorNome(r.linhas);
    return r;
}

// Takes the whole client table, with no test for active clients. The cancel result of avanca is
// ignored, so the list is always complete.
QVector<Cliente> clientes(Connection& c, const Progresso& progresso)
{
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL, ENDERECO, BAIRRO, CEP, CIDADE, ESTADO FROM CLIENTE "
                       "ORDER BY RAZAO_SOCIAL"));
    QVector<Cliente> r;
    Cidades cidades(c);
    qsizetype feitos = 0;
    for (const QSqlRecord& l : linhas) {
        avanca(progresso, ++feitos, qsizetype(linhas.size()));
        Cliente k;
        k.idCliente = inteiro(l, "ID_CLIENTE");
        k.nome = texto(l, "RAZAO_SOCIAL").left(kCliente);
        k.endereco = (texto(l, "ENDERECO").trimmed() + u' ' + texto(l, "BAIRRO")).left(150);
        const QString uf = texto(l, "ESTADO");
        // Gives postcode, city and state separated by blanks, while malaDireta joins the same
        // three with hyphens.
        k.cepCidadeEstado
            = (cepFormatado(texto(l, "CEP")) + u' ' + cidades.nome(inteiro(l, "CIDADE"), uf) + u' ' + uf).left(150);
        r.append(k);
    }
    ordenaPorNome(r);
    return r;
}

QVector<MalaDireta> malaDireta(Connection& c, int idCliente, const QString& aPartirDe, const Progresso& progresso)
{
    const QString cliente = Geral::RazaoSocialCliente(c, idCliente).left(kCliente);
    QVector<MalaDireta> r;
    Cidades cidades(c);
    // Passing false takes the client's whole queue, including labels already marked as produced.
    for (const QSqlRecord& l : admissoes(c, idCliente, false, aPartirDe, progresso)) {
        MalaDireta m;
        m.idCliente = idCliente;
        m.cliente = cliente;
        m.idEmpregado = inteiro(l, "CODIGO");
        m.nome = texto(l, "NOME").left(kNome);
        m.idSetor = inteiro(l, "CODIGO_SETOR");
        m.idFuncao = inteiro(l, "CODIGO_FUNCAO");
        // The function is looked up under the client on the employee's own record, which can
        // differ from `idCliente` because the join matches the queue by employee code alone.
        m.funcao = Geral::RetornaDescFuncao(c, inteiro(l, "ID_CLIENTE"), m.idFuncao).left(50);
        m.endereco = texto(l, "ENDERECO").left(200);
        m.bairro = texto(l, "BAIRRO").left(80);
        const QString uf = texto(l, "ESTADO");
        m.cepCidadeEstado
            = (cepFormatado(texto(l, "CEP")) + u'-' + cidades.nome(inteiro(l, "CIDADE"), uf) + u'-' + uf).left(100);
        r.append(m);
    }
    ordenaPorNome(r);
    return r;
}

// Dismissed employees are listed too, since the query filters by client only.
QVector<Escolha> empregadosDoCliente(Connection& c, int idCliente)
{
    QVector<Escolha> r;
    for (const QSqlRecord& l :
        Sql::rows(c, QStringLiteral("SELECT CODIGO, NOME FROM EMPREGADO WHERE ID_CLIENTE = :CLI ORDER BY NOME"),
            { { QStringLiteral("CLI"), idCliente } }))
        r.append({ inteiro(l, "CODIGO"), texto(l, "NOME").left(kNome) });
    ordenaPorNome(r);
    return r;
}

QVector<PastaGrafica> pastasGraficas(
    const QString& cliente, const QStringList& ticados, int saltar, const QString& aPartirDe)
{
    QVector<PastaGrafica> r;
    // Each label to skip becomes a row with "." for the client and no name, so it takes up a
    // position in the report. A `saltar` of 3 with 5 ticked names that pass gives 8 rows; zero or
    // less adds none.
    for (int i = 0; i < saltar; ++i)
        r.append({ QStringLiteral("."), QString() });
    for (const QString& nome : ticados)
        if (passaNomePasta(aPartirDe, nome))
            r.append({ cliente.left(kCliente), nome });
    ordenaPorNome(r);
    return r;
}

// Four lines plus the extra one make each label 5 lines high. The name is split at 16 characters
// and ends at 32; trimming the second half keeps a blank that falls at the split from indenting
// that line.
QVector<PaginaTexto> paginasModelo1(const QVector<Pasta>& linhas)
{
    QVector<PaginaTexto> r;
    for (const Pasta& p : linhas)
        r.append(etiqueta(
            { { p.cliente, Atributo::Condensado }, { p.nome.mid(0, 16), Atributo::GrandeNegrito },
                { p.nome.mid(16, 16).trimmed(), Atributo::GrandeNegrito }, { QString(), Atributo::GrandeNegrito } },
            true));
    return r;
}

// The whole name goes on one line in the narrower large type, so it is not split as in
// paginasModelo1. No extra line is added, which leaves the label at 3 lines.
QVector<PaginaTexto> paginasModelo2(const QVector<Pasta>& linhas)
{
    QVector<PaginaTexto> r;
    for (const Pasta& p : linhas)
        r.append(etiqueta(
            { { p.cliente, Atributo::Condensado }, { p.nome, Atributo::GrandeCondensado },
                { QStringLiteral("Código: ") + p.codigoEspecial + QString(10, u' ') + QStringLiteral("CPF: ") + p.cpf,
                    Atributo::Condensado } },
            false));
    return r;
}

QVector<PaginaTexto> paginasAniversariantes(const QVector<Aniversariante>& linhas)
{
    QVector<PaginaTexto> r;
    // The empty last text still occupies its line, so these labels are as high as those from
    // paginasClientes.
    for (const Aniversariante& a : linhas)
        r.append(etiquetaEndereco(a.nome, a.endereco, QString()));
    return r;
}

QVector<PaginaTexto> paginasClientes(const QVector<Cliente>& linhas)
{
    QVector<PaginaTexto> r;
    for (const Cliente& k : linhas)
        r.append(etiquetaEndereco(k.nome, k.endereco, k.cepCidadeEstado));
    return r;
}

zk::dotmatrix::OpcoesEscP opcoesEtiquetas(zk::dotmatrix::PaginaCodigo codigo)
{
    zk::dotmatrix::OpcoesEscP o;
    o.paginaCodigo = codigo;
    // 9 lines at 6 per inch: a label of 1.5 inch, whatever size the screen states.
    o.linhasPorPagina = 9;
    o.seisLinhasPorPolegada = true;
    o.rascunho10cpi = true;
    o.semAcentos = true;
    return o;
}

zk::report::PreparedReport relatorioMalaDireta(const QVector<MalaDireta>& linhas)
{
    carregaModelosEtiquetas();
    // The values appended below must follow this column order, because appendRow receives them by
    // position.
    auto t = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("ID_CLIENTE"),
        QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ID_EMPREGADO"), QStringLiteral("NOME"),
        QStringLiteral("DESC_FUNCAO"), QStringLiteral("ID_SETOR"), QStringLiteral("ID_FUNCAO"),
        QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"), QStringLiteral("CEP_CIDADE_ESTADO") });
    for (const MalaDireta& m : linhas)
        t->appendRow({ m.idCliente, m.cliente, m.idEmpregado, m.nome, m.funcao, m.idSetor, m.idFuncao, m.endereco,
            m.bairro, m.cepCidadeEstado });
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsEtiquetas"), t);
    return zk::report::build(zk::report::Template::load(QStringLiteral("frRelEtiquetasGrafica")), d);
}

zk::report::PreparedReport relatorioPastasGraficas(const QVector<PastaGrafica>& linhas)
{
    carregaModelosEtiquetas();
    auto t = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOME") });
    for (const PastaGrafica& p : linhas)
        t->appendRow({ p.cliente, p.nome });
    zk::report::ReportData d;
    // Both graphic reports register their table as frdsEtiquetas, though with different columns,
    // so each table belongs with its own template.
    d.addDataSet(QStringLiteral("frdsEtiquetas"), t);
    return zk::report::build(zk::report::Template::load(QStringLiteral("frRelEtiquetasGraf")), d);
}

} // namespace Etiquetas
