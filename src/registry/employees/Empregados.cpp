/*
 * Searches, checks, saves and deletes rows of EMPREGADO, and supplies the look-ups, pick lists and
 * settings that go with them. One column list, colunasGravadas(), ties loading, change detection
 * and writing together: what carregaEmpregado() reads is what salva() expects back in
 * Contexto::carregado. leParametros() has to fill the Contexto before valida() or salva() use it,
 * and salva() runs valida() first. Refusals are thrown as zk::ValidationError, mostly naming the
 * column at fault, while the field checks return their result. The writing functions each open
 * their own transaction and take effect at its commit.
 */
#include "registry/employees/Empregados.h"

#include "core/TabelaParametros.h"
#include "registry/employees/FotoEmpregado.h"

#include "core/FichaMedicaDependentes.h"
#include "core/GeralAuditoria.h"
#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/NumeroPasta.h"
#include "core/RegistryPesquisa.h"
#include "core/Variantes.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace Empregados {

namespace {

// Column name handed to zk::ValidationError as the field at fault; it has to match the key used in
// the value maps.
const QString kCampoCPF = QStringLiteral("CPF");

// A missing key and a null value both come back as empty text, so callers need a single isEmpty()
// test. The trim also makes a field holding only spaces count as not filled.
QString textoDe(const QVariantMap& v, const QString& campo)
{
    const QVariant x = v.value(campo);
    return x.isNull() ? QString() : x.toString().trimmed();
}

// Null, missing and non-numeric values all become 0, which is why the checks below treat codes of
// 0 or less as not informed.
int inteiroDe(const QVariant& x)
{
    return x.isNull() || !x.isValid() ? 0 : x.toInt();
}

int inteiroDe(const QVariantMap& v, const QString& campo)
{
    return inteiroDe(v.value(campo));
}

// A null that still carries its column type, for binding to a statement or for storing in the
// value map.
QVariant nulo(QMetaType::Type t)
{
    return QVariant(QMetaType(t));
}

// A text column: empty text is stored as null, as the data-aware edits did.
QVariant textoOuNulo(const QString& s)
{
    return s.isEmpty() ? nulo(QMetaType::QString) : QVariant(s);
}

// The row's own client wins over the selected one, because a list across all clients can open an
// employee of another client. Example: ID_CLIENTE 8 with client 3 selected gives 8; a new row
// without ID_CLIENTE gives 3.
int idClienteDe(const QVariantMap& v, int idClienteSel)
{
    const int id = inteiroDe(v, QStringLiteral("ID_CLIENTE"));
    return id > 0 ? id : idClienteSel;
}

// The key columns by which an employee row is loaded, and by which it is compared before a change.
QVariantMap chaveEmpregado(int idCliente, int codigo)
{
    return { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("CODIGO"), codigo } };
}

// Used alone when the CPF is missing, and as the first part of the longer text when both
// registration and category are missing.
const QString kEsocialObrigatorios = QStringLiteral(
    "Você optou por gerar os eventos SST do eSocial para esse Cliente.\nCPF e Matrícula no Empregador são "
    "obrigatórios.");

} // namespace

// Listing ---------------------------------------------------------------

QStringList titulosItens()
{
    // The order must follow the Item values, since itemDePesquisa() picks the title by using the
    // item as an index.
    return { QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF"), QStringLiteral("Pasta"),
        QStringLiteral("Codigo Especial") };
}

// The result is spliced into SQL as a column name, so it comes from this fixed set and never from
// typed text. An unknown item falls back to the name.
QString colunaDoItem(int item)
{
    switch (item) {
    case ItemCodigo:
        return QStringLiteral("CODIGO");
    case ItemCPF:
        return QStringLiteral("CPF");
    case ItemPasta:
        return QStringLiteral("NR_PASTA");
    case ItemCodigoEspecial:
        return QStringLiteral("CODIGO_ESPECIAL");
    default:
        return QStringLiteral("NOME");
    }
}

namespace {
// How the list compares an item's column with the search text: the name
// without regard to case and accents, the numbers as their text.
RegistryPesquisa::Item itemDePesquisa(int item)
{
    using RegistryPesquisa::Comparacao;
    // The plain upper-case comparison is the starting point; the name alone switches to the
    // collated one. CPF and special code stay textual, while code and folder number are marked
    // numeric.
    RegistryPesquisa::Item i { titulosItens().value(item), colunaDoItem(item), Comparacao::Maiuscula };
    if (item == ItemNome)
        i.comparacao = Comparacao::MaiusculaColacao;
    i.numerica = item == ItemCodigo || item == ItemPasta;
    return i;
}
} // namespace

// Returns the conditions without WHERE and adds their values to `params`, so text and parameters
// must be used together. The columns carry the alias E, which the enclosing query has to give to
// EMPREGADO. With all clients and dismissed employees shown, and no picker, the result is empty
// and the caller must leave out its WHERE. linhaLista() searches for the client condition by its
// exact text, so a change of wording here has to be repeated there.
QString condicaoClienteDemissao(const Filtro& f, QVariantMap& params)
{
    QStringList c;
    // A picker always stays inside the selected client.
    const bool doCliente = f.selecao || !f.todosClientes;
    if (doCliente) {
        c << QStringLiteral("E.ID_CLIENTE = :ID_CLIENTE");
        params.insert(QStringLiteral("ID_CLIENTE"), f.idClienteSel);
    }
    // Nearly every employee is active, so the index of the dismissal mark
    // alone makes the engine read the whole active range beside the few rows
    // of a name: across all clients the mark is tested without that index
    // (the concatenation keeps NULL as NULL). Inside a client the index of
    // the client and the mark is the selective one and stays.
    if (!f.mostrarDemitidos)
        c << (doCliente ? QStringLiteral("E.DEMITIDO IS NULL") : QStringLiteral("(E.DEMITIDO || '') IS NULL"));
    return c.join(QStringLiteral(" AND "));
}

// Builds two statements over the same conditions and parameters: `sql`, the first 50 in order, and
// `sqlPoucas`, up to 51 matches picked without order. If the second returns 50 rows or fewer, they
// are all the matches; a 51st row shows that there are more, and then only `sql` gives the right
// first 50. Both sort their final rows alike, because the outer query orders them.
Consulta consultaLista(const Filtro& f, int item, const QString& texto, bool qualquerPosicao)
{
    Consulta q;
    const QString coluna = colunaDoItem(item);
    // The column name cannot be a bound parameter, so it is checked as an identifier before it is
    // joined to the SQL text.
    Sql::requireIdentifier(coluna);
    QStringList conds;
    const QString cd = condicaoClienteDemissao(f, q.params);
    if (!cd.isEmpty())
        conds << cd;
    // Blank text adds no condition, so the list then shows the first employees in the order of the
    // chosen column.
    const QString t = texto.trimmed().toUpper();
    if (!t.isEmpty())
        conds << RegistryPesquisa::condicaoPadrao(
            itemDePesquisa(item), RegistryPesquisa::padraoLike(t, qualquerPosicao), q.params, QStringLiteral("E"));
    if (f.abertura)
        // The opening list leaves out employees whose sector or function no longer exists.
        conds << QStringLiteral("EXISTS (SELECT 1 FROM CLIENTE_SETOR S WHERE S.CODIGO = E.CODIGO_SETOR AND "
                                "S.ID_CLIENTE = E.ID_CLIENTE) AND EXISTS (SELECT 1 FROM CLIENTE_FUNCAO F WHERE "
                                "F.CODIGO = E.CODIGO_FUNCAO AND F.ID_CLIENTE = E.ID_CLIENTE)");
    // The 50 employees are chosen from the employee table alone, walking the
    // index of the order column (no tie-break there, which would force a
    // sort of every match); only they
    // are then joined with their sector, function and newest record, so the
    // limit stops the scan instead of joining every match first.
    const QString where = conds.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
    // The conditions are inserted by the last arg() call, so a percent sign inside them is not
    // taken for a place marker.
    const auto interna = [&](int primeiras, bool ordenada) {
        return QStringLiteral(
            "SELECT FIRST %1 E.ID_CLIENTE, E.CODIGO, E.NOME, E.CPF, E.NR_PASTA, E.CODIGO_ESPECIAL, E.TRANSF, "
            "E.VIP_TRATAMENTO, E.TRANSF_CLIENTE_DESTINO, E.DEMITIDO, E.DATA_NASCIMENTO, E.CODIGO_FUNCAO, "
            "E.CODIGO_SETOR FROM EMPREGADO E%2")
                   .arg(primeiras)
                   .arg(where)
            + (ordenada ? QStringLiteral(" ORDER BY E.") + coluna : QString());
    };
    // The grid pages with OFFSET/FETCH, which cannot follow FIRST directly.
    const auto externa = [&](const QString& i) {
        // The sector and function joins are LEFT JOINs, so an employee whose code has no match
        // still appears, with a null description. They match on code and client together, as the
        // codes are looked up within a client. The three texts go in through one arg() call, which
        // does not scan the inserted inner query for markers again. The code is added as tie-break
        // to keep equal names in a steady order, and is left out when it is already the sort
        // column.
        return QStringLiteral(
            "SELECT L.ID_CLIENTE, L.CODIGO, L.NOME, L.CPF, L.NR_PASTA, L.CODIGO_ESPECIAL, L.TRANSF AS TRANSFERIDO, "
            "L.VIP_TRATAMENTO, L.TRANSF_CLIENTE_DESTINO AS TRANSF_CLI_DESTINO, L.DEMITIDO, L.DATA_NASCIMENTO AS "
            "DATA_NASC, L.CODIGO_FUNCAO, L.CODIGO_SETOR, F.DESCRICAO AS DESCRICAO_FUNCAO, S.DESCRICAO AS "
            "DESCRICAO_SETOR, (SELECT MAX(FM.ID_FICHA) FROM FICHA_MEDICA FM WHERE FM.ID_EMPREGADO = L.CODIGO) AS "
            "ID_FICHA FROM (%1) L LEFT JOIN CLIENTE_SETOR S ON S.CODIGO = L.CODIGO_SETOR AND S.ID_CLIENTE = "
            "L.ID_CLIENTE LEFT JOIN CLIENTE_FUNCAO F ON F.CODIGO = L.CODIGO_FUNCAO AND F.ID_CLIENTE = L.ID_CLIENTE "
            "ORDER BY L.%2%3")
            .arg(i, coluna, item == ItemCodigo ? QString() : QStringLiteral(", L.CODIGO"));
    };
    q.sql = externa(interna(kLimiteLista, true));
    // Without ORDER BY the scan stops at the 51st match; up to 50 are the whole list.
    q.sqlPoucas = externa(interna(kLimiteLista + 1, false));
    // The caller compares the row count of `sqlPoucas` with this limit, so it must stay one below
    // the number of rows that statement asks for.
    q.limitePoucas = kLimiteLista;
    return q;
}

// In-memory counterpart of a "begins with" search: both sides pass through Geral::RemoveAcentos
// and case is ignored, so "JOSÉ CARLOS" is found by "jose". Only the search text is trimmed, so a
// value with leading spaces does not match. A null value never matches, not even an empty text.
bool comecaSemAcento(const QVariant& valor, const QString& texto)
{
    if (valor.isNull())
        return false;
    return Geral::RemoveAcentos(valor.toString())
        .startsWith(Geral::RemoveAcentos(texto.trimmed()), Qt::CaseInsensitive);
}

// Reads one employee with the same columns and aliases as the list, so a single row can be
// refreshed without running the whole search. Dismissed employees are included, as the row must be
// found whatever its state. The map is empty when the client has no such code.
QVariantMap linhaLista(Connection& c, int idCliente, int codigo)
{
    Filtro f;
    f.idClienteSel = idCliente;
    f.mostrarDemitidos = true;
    Consulta q = consultaLista(f, ItemCodigo, QString(), false);
    // Narrows the inner query by replacing the client condition, so the text must match the one
    // written by condicaoClienteDemissao() letter for letter. If it did not, the code would not be
    // filtered and the first employee of the client would come back instead.
    q.sql.replace(QStringLiteral("E.ID_CLIENTE = :ID_CLIENTE"),
        QStringLiteral("E.ID_CLIENTE = :ID_CLIENTE AND E.CODIGO = :CODIGO"));
    q.params.insert(QStringLiteral("CODIGO"), codigo);
    const auto rs = Sql::rows(c, q.sql, q.params);
    QVariantMap m;
    // The column names become upper-case keys, the form in which the rest of this code looks
    // values up.
    if (!rs.empty())
        for (int i = 0; i < rs.front().count(); ++i)
            m.insert(rs.front().fieldName(i).toUpper(), rs.front().value(i));
    return m;
}

// Field checks ----------------------------------------------------------

ChecagemCampo checaCPF(const QString& cpf, bool esocialObrigatorio)
{
    const QString d = Geral::soNumeros(cpf);
    if (d.isEmpty())
        return {};
    if (esocialObrigatorio)
        return Geral::CPF(d) ? ChecagemCampo {} : ChecagemCampo { QStringLiteral("CPF inválido"), true };
    // This must precede the digit check, because it lets the value through without calculating
    // anything. Punctuation is already gone, so "999.999.999-99" is accepted too.
    if (d == QStringLiteral("99999999999"))
        return {};
    // A short CPF keeps the focus without a message.
    if (d.size() < 11)
        return { QString(), true };
    if (!Geral::TestaCNPJCPF(d))
        return { QStringLiteral("CPF inválido"), true };
    return {};
}

// An empty NIT is accepted, since the field is optional; anything else has to pass Geral::vpis on
// its digits alone.
ChecagemCampo checaNIT(const QString& nit)
{
    const QString d = Geral::soNumeros(nit);
    if (d.isEmpty() || Geral::vpis(d))
        return {};
    return { QStringLiteral("NIT inválido"), true };
}

// Takes the number with or without punctuation and rebuilds the mask: "12345678901" becomes
// "(123.456.789-01)". Digits after the eleventh are not shown, and a text without digits gives an
// empty result instead of a bare mask.
QString cpfFormatado(const QString& cpf)
{
    const QString d = Geral::soNumeros(cpf);
    if (d.isEmpty())
        return {};
    return QStringLiteral("(%1.%2.%3-%4)").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
}

// Returns a warning and throws nothing, so the caller decides whether to go on. Nulls sort first,
// so an active namesake is found before a dismissed one, and the advice to readmit appears only if
// no active employee has the name. On a change, the employee's own row can be the one found; the
// comparison with the previous name keeps an unchanged name from raising the warning.
QString avisoNomeExistente(
    Connection& c, int idClienteSel, const QString& nome, bool incluindo, const QString& nomeChecaAlteracao)
{
    const QString n = nome.trimmed();
    if (n.isEmpty())
        return {};
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT FIRST 50 NOME, DEMITIDO FROM EMPREGADO WHERE ID_CLIENTE = :C AND "
                       "NOME = :N ORDER BY DEMITIDO NULLS FIRST"),
        { { QStringLiteral("C"), idClienteSel }, { QStringLiteral("N"), n } });
    if (rs.empty())
        return {};
    const QString achado = rs.front().value(0).toString();
    if (incluindo)
        return rs.front().value(1).toString().trimmed() == QStringLiteral("S")
            ? QStringLiteral("Empregado já cadastrado e demitido.\nFavor efetuar sua readmissão através da tela "
                             "de Demitidos.")
            : QStringLiteral("Empregado já cadastrado.");
    if (achado != nomeChecaAlteracao)
        return QStringLiteral("Você está tentando alterar este nome de empregado para um já existente.\nNome Origem: ")
            + nomeChecaAlteracao + QStringLiteral("\nNome Destino: ") + achado;
    return {};
}

// CalculaIdadeAnos takes today first and the birth date second. A result of 0 or less gives empty
// text, so a child under one year and a birth date in the future show nothing. Examples: 1 gives
// "1 ano.", 34 gives "34 anos.".
QString textoIdade(const QDate& nascimento, const QDate& hoje)
{
    if (!nascimento.isValid())
        return {};
    const int anos = Geral::CalculaIdadeAnos(hoje, nascimento);
    if (anos <= 0)
        return {};
    return anos == 1 ? QStringLiteral("1 ano.") : QStringLiteral("%1 anos.").arg(anos);
}

// Derived values ----------------------------------------------------------

QString NomeEscolaridade(const QString& codigo)
{
    static const QHash<QString, QString> t = { { QStringLiteral("A"), QStringLiteral("Analfabeto") },
        { QStringLiteral("1"), QStringLiteral("1º Grau Incompleto") },
        { QStringLiteral("2"), QStringLiteral("1º Grau Completo") },
        { QStringLiteral("3"), QStringLiteral("2º Grau Incompleto") },
        { QStringLiteral("4"), QStringLiteral("2º Grau Completo") },
        { QStringLiteral("5"), QStringLiteral("Superior incompleto") },
        { QStringLiteral("6"), QStringLiteral("Superior completo") } };
    return t.value(codigo.trimmed());
}

// Works as NomeEscolaridade() does: padding is ignored and an unknown code gives empty text.
QString EstadoCivil(const QString& codigo)
{
    static const QHash<QString, QString> t = { { QStringLiteral("1"), QStringLiteral("Solteiro(a)") },
        { QStringLiteral("2"), QStringLiteral("Casado(a)") }, { QStringLiteral("3"), QStringLiteral("Viúvo(a)") },
        { QStringLiteral("4"), QStringLiteral("Separado(a)") },
        { QStringLiteral("5"), QStringLiteral("Divorciado(a)") },
        { QStringLiteral("6"), QStringLiteral("União Estável") } };
    return t.value(codigo.trimmed());
}

// Save ------------------------------------------------------------------

void leParametros(Connection& c, Contexto& ctx, bool gerarEventosEsocial)
{
    const ParametrosGerais g = ParametrosGerais::le(c);
    const int esocial = g.ESOCIAL_CPF_NIT_DTNASC();
    if (g.existe())
        ctx.avulsoCadastrado = g.AVULSO_CADASTRADO();
    const QString avulso = g.NOME_CLIENTE_SEM_CONTRATO().trimmed();
    // Either source is enough: the general parameter or the flag passed in for the client.
    // valida() then demands a CPF, a valid birth date and a CPF not used by another employee.
    ctx.esocialObrigatorio = esocial > 0 || gerarEventosEsocial;
    const QString razao = Geral::RetornaRazaoCliente(c, ctx.idClienteSel).texto().trimmed();
    // The walk-in client is recognised by its registered name. The test for empty text matters:
    // without it, a system with no such name configured would treat a client with a blank name as
    // the walk-in one.
    ctx.clienteAvulso = !avulso.isEmpty() && razao == avulso;
}

// Checks CPF, registration and worker category against the client's own eSocial option. It reads
// ID_CLIENTE from `v` itself and has no fallback to the selected client, so callers put the
// resolved client into the map first. An unknown client, or one whose COORDENACAO_TIPO is not 1,
// passes unchecked.
void ChecaCPF_NIF(Connection& c, const QVariantMap& v)
{
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT COORDENACAO_TIPO, GERAR_EVENTOS_DO_ESOCIAL FROM CLIENTE WHERE "
                       "ID_CLIENTE = :C"),
        { { QStringLiteral("C"), inteiroDe(v, QStringLiteral("ID_CLIENTE")) } });
    if (rs.empty() || inteiroDe(rs.front().value(0)) != 1)
        return;
    const QString cpf = textoDe(v, QStringLiteral("CPF"));
    const QString matricula = textoDe(v, QStringLiteral("MATRICULA_NO_EMPREGADOR"));
    const QString categoria = textoDe(v, QStringLiteral("CATEGORIA_TRABALHADOR"));
    // With the option on, the CPF is required along with exactly one of registration and category:
    // none fails here, both fail in the last test.
    if (inteiroDe(rs.front().value(1)) > 0) {
        if (cpf.isEmpty())
            throw zk::ValidationError(kEsocialObrigatorios, kCampoCPF);
        if (matricula.isEmpty() && categoria.isEmpty())
            throw zk::ValidationError(kEsocialObrigatorios
                    + QStringLiteral(
                        "\nPorém, de acordo com as regras do eSocial, caso a matrícula do empregado não tenha sido "
                        "preenchida, \natravés do evento S-2300 (informado pelo empregador), a catetoria do "
                        "trabalhador deverá ser informada, \nsomente no caso de TSVE (Trabalhador Sem Vínculo "
                        "Empregatício).\nA categoria, se informada deve ser um código válido existente na TABELA 01 "
                        "do eSocial."),
                QStringLiteral("MATRICULA_NO_EMPREGADOR"));
    }
    // The opening says what the client's option really is: without it no
    // S-2220 is made for the records, and the operator learns why here.
    if (!matricula.isEmpty() && !categoria.isEmpty() && inteiroDe(rs.front().value(1)) <= 0)
        throw zk::ValidationError(
            QStringLiteral(
                "Este Cliente não gera os eventos SST do eSocial (\"Gerar Eventos para o eSocial\" desmarcado no "
                "Cadastro de Clientes): os eventos S-2220 das fichas médicas não são gerados.\nMesmo assim, pelas "
                "regras do eSocial, se informar a matrícula a categoria não poderá ser informada: a categoria do "
                "trabalhador é informada somente no caso de TSVE (Trabalhador Sem Vínculo Empregatício) sem "
                "matrícula.\nA categoria, se informada deve ser um código válido existente na TABELA 01 do "
                "eSocial."),
            QStringLiteral("CATEGORIA_TRABALHADOR"));
    // Reached with both fields filled only when the client does generate events, as the test above
    // has already thrown for the other clients. The two refusals differ just in what they tell the
    // operator.
    if (!matricula.isEmpty() && !categoria.isEmpty())
        throw zk::ValidationError(
            QStringLiteral(
                "Você optou por gerar os eventos SST do eSocial para esse Cliente.\nSe informar a matrícula a categora "
                "não poderá ser informada.\nA Matrícula no Empregador são obrigatórios. Porém, de acordo com as regras "
                "do eSocial, caso a matrícula \ndo empregado não tenha sido preenchida. \nA catetoria do trabalhador "
                "deverá ser informada somente no caso de TSVE (Trabalhador Sem Vínculo \nEmpregatício) que não tenha "
                "informação de matrícula através do evento S-2300 (informado pelo empregador.\nA categoria, se "
                "informada deve ser um código válido existente na TABELA 01 do eSocial."),
            QStringLiteral("CATEGORIA_TRABALHADOR"));
}

// Stops at the first failure, so the order below is the order in which the operator sees the
// messages. It writes nothing and works on the caller's values, which are not yet normalised; CPF
// and texts are therefore cleaned here again for the comparison.
void valida(Connection& c, const QVariantMap& v, const Contexto& ctx)
{
    const int idCliente = idClienteDe(v, ctx.idClienteSel);
    const QString cpf = Geral::soNumeros(textoDe(v, QStringLiteral("CPF")));
    const QDate nascimento = v.value(QStringLiteral("DATA_NASCIMENTO")).toDate();
    const bool inclusao = !ctx.alteracao;
    // This block applies only under the eSocial rule. Otherwise the CPF may be empty or repeated,
    // and just the general checks that follow are made.
    if (ctx.esocialObrigatorio) {
        if (cpf.isEmpty())
            throw zk::ValidationError(QStringLiteral("Favor informar o CPF."), kCampoCPF);
        if (!Geral::CPF(cpf))
            throw zk::ValidationError(QStringLiteral("CPF inválido"), kCampoCPF);
        if (!Geral::Data_Valida(nascimento))
            throw zk::ValidationError(QStringLiteral("Data de nascimento inválida"), QStringLiteral("DATA_NASCIMENTO"));
        // Another employee of the client with this CPF; the row itself never counts.
        const auto rs = Sql::rows(c,
            QStringLiteral("SELECT FIRST 1 CPF, DEMITIDO FROM EMPREGADO WHERE ID_CLIENTE = :C AND "
                           "CPF = :CPF AND CODIGO <> :COD ORDER BY DEMITIDO NULLS FIRST"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("CPF"), cpf },
                { QStringLiteral("COD"), inteiroDe(v, QStringLiteral("CODIGO")) } });
        // Active holders of the CPF sort first, so the advice to readmit is given only when every
        // other holder in the client is dismissed.
        if (!rs.empty()) {
            const QString achado = rs.front().value(0).toString().trimmed();
            if (inclusao) {
                if (rs.front().value(1).toString().trimmed() == QStringLiteral("S"))
                    throw zk::ValidationError(
                        QStringLiteral("CPF já cadastrado e demitido.\nFavor efetuar sua readmissão através "
                                       "da tela de Demitidos."),
                        kCampoCPF);
                throw zk::ValidationError(QStringLiteral("CPF já cadastrado."), kCampoCPF);
            }
            // The number found equals the one being saved, so this compares the old CPF with the
            // new one. An employee who already shared a CPF can still be edited as long as it
            // stays the same; only a change to a number in use is refused.
            if (Geral::soNumeros(ctx.cpfAnterior) != achado)
                throw zk::ValidationError(QStringLiteral("Você está tentando alterar este CPF de empregado para um já "
                                                         "existente.\nCPF Origem: ")
                        + ctx.cpfAnterior + QStringLiteral("\nCPF Destino: ") + achado,
                    kCampoCPF);
        }
    }
    if (textoDe(v, QStringLiteral("NOME")).isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o Nome do Empregado"), QStringLiteral("NOME"));
    // 30 December 1899 counts as no date at all, so the earliest accepted birth date is the day
    // after. This test also runs without the eSocial rule, where no other check looks at the date.
    if (!nascimento.isValid() || nascimento <= QDate(1899, 12, 30))
        throw zk::ValidationError(
            QStringLiteral("Data de Nascimento inexistente ou inválida."), QStringLiteral("DATA_NASCIMENTO"));
    // Needed only for the walk-in client, and only while ctx.avulsoCadastrado is below 1; the
    // employee row then has to carry the name of the one-off client itself.
    if (ctx.clienteAvulso && ctx.avulsoCadastrado < 1 && textoDe(v, QStringLiteral("NOME_CLIENTE")).isEmpty())
        throw zk::ValidationError(QStringLiteral("Nome do Cliente Avulso inexistente"), QStringLiteral("NOME_CLIENTE"));
    const int funcao = inteiroDe(v, QStringLiteral("CODIGO_FUNCAO"));
    const int setor = inteiroDe(v, QStringLiteral("CODIGO_SETOR"));
    if (funcao <= 0)
        throw zk::ValidationError(QStringLiteral("Função não informada."), QStringLiteral("CODIGO_FUNCAO"));
    if (setor <= 0)
        throw zk::ValidationError(QStringLiteral("Setor não informado."), QStringLiteral("CODIGO_SETOR"));
    const auto s
        = Sql::rows(c, QStringLiteral("SELECT DESATIVADO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), setor } });
    // A code the client does not have would leave the row pointing nowhere.
    if (s.empty())
        throw zk::ValidationError(QStringLiteral("Setor não cadastrado"), QStringLiteral("CODIGO_SETOR"));
    // A null DESATIVADO reads as 0 and counts as active, the same rule by which setoresCliente()
    // fills its list.
    if (inteiroDe(s.front().value(0)) > 0)
        throw zk::ValidationError(
            QStringLiteral("O setor selecionado encontra-se desativado. Fvr selecionar outro setor."),
            QStringLiteral("CODIGO_SETOR"));
    const auto f
        = Sql::rows(c, QStringLiteral("SELECT DESATIVADA FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND CODIGO = :F"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("F"), funcao } });
    if (f.empty())
        throw zk::ValidationError(QStringLiteral("Função não cadastrada"), QStringLiteral("CODIGO_FUNCAO"));
    if (inteiroDe(f.front().value(0)) > 0)
        throw zk::ValidationError(
            QStringLiteral("A função selecionada encontra-se desativado. Fvr selecionar outra função."),
            QStringLiteral("CODIGO_FUNCAO"));
    const QString sexo = textoDe(v, QStringLiteral("SEXO"));
    if (sexo != QStringLiteral("M") && sexo != QStringLiteral("F"))
        throw zk::ValidationError(QStringLiteral("Sexo não informado."), QStringLiteral("SEXO"));
    // ChecaCPF_NIF() takes the client from the map, and a new row may not have one yet. The copy
    // supplies it without touching the caller's values.
    QVariantMap comCliente = v;
    comCliente.insert(QStringLiteral("ID_CLIENTE"), idCliente);
    ChecaCPF_NIF(c, comCliente);
}

// This list drives carregaEmpregado(), the comparison with the loaded values, and both the INSERT
// and the UPDATE in salva(). A column added here is at once read, compared and written, so it must
// exist in EMPREGADO and reach salva() in `v` and, for a change, in ctx.carregado. The key columns
// are left out because salva() adds them itself.
const QStringList& colunasGravadas()
{
    // Every column the registry edits or carries; the photo blob, the
    // web-access hashes and the transfer data are left to their owners.
    static const QStringList c = { QStringLiteral("NOME"), QStringLiteral("CODIGO_FUNCAO"),
        QStringLiteral("CODIGO_SETOR"), QStringLiteral("CODIGO_FUNCAO_ADMISSAO"),
        QStringLiteral("CODIGO_SETOR_ADMISSAO"), QStringLiteral("DATA_NASCIMENTO"), QStringLiteral("SEXO"),
        QStringLiteral("CPF"), QStringLiteral("NIT"), QStringLiteral("MATRICULA_NO_EMPREGADOR"),
        QStringLiteral("CATEGORIA_TRABALHADOR"), QStringLiteral("DATA_ADMISSAO"), QStringLiteral("ESTADO_CIVIL"),
        QStringLiteral("ESCOLARIDADE"), QStringLiteral("RG"), QStringLiteral("RG_ORGAO_EXPEDIDOR"),
        QStringLiteral("RG_ESTADO"), QStringLiteral("CTPS"), QStringLiteral("CTPS_SERIE"),
        QStringLiteral("CTPS_ESTADO"), QStringLiteral("GFIP"), QStringLiteral("BR_PDH"), QStringLiteral("MAE"),
        QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"), QStringLiteral("CEP"), QStringLiteral("CIDADE"),
        QStringLiteral("ESTADO"), QStringLiteral("NATURAL_CIDADE"), QStringLiteral("NATURAL_ESTADO"),
        QStringLiteral("ESTRANGEIRO"), QStringLiteral("PAIS_CIDADE"), QStringLiteral("ESTRANGEIRO_DOC"),
        QStringLiteral("ESTRANGEIRO_NATURAL"), QStringLiteral("TELEFONE"), QStringLiteral("OUTRO_DOCUMENTO"),
        QStringLiteral("TIPO_SANGUINEO"), QStringLiteral("CARGO_DE_GERENCIA"), QStringLiteral("CODIGO_ESPECIAL"),
        QStringLiteral("NR_PASTA"), QStringLiteral("ID_CODIGO_CENTRO_CUSTOS"), QStringLiteral("ID_CLIENTE_PPP"),
        QStringLiteral("NOME_CLIENTE"), QStringLiteral("VIP_TRATAMENTO"), QStringLiteral("AFASTADO"),
        QStringLiteral("AFASTADO_MOTIVO"), QStringLiteral("OBS") };
    return c;
}

// Takes `v` by value, normalises and completes it, and returns that copy, so the caller gets
// generated numbers and defaults without reading the row again. The checks run before the
// transaction opens; audit rows, employee and photo are written inside it and stand or fall
// together. A column absent from `v` is not skipped: it is bound with an invalid QVariant, so
// callers must pass the complete row.
Resultado salva(Connection& c, QVariantMap v, const Contexto& ctx)
{
    valida(c, v, ctx);
    const bool inclusao = !ctx.alteracao;
    const int idCliente = idClienteDe(v, ctx.idClienteSel);
    v.insert(QStringLiteral("ID_CLIENTE"), idCliente);
    // Stored as digits only, as the masks show them.
    for (const QString& campo : { QStringLiteral("CPF"), QStringLiteral("NIT"), QStringLiteral("CEP") })
        v.insert(campo, textoOuNulo(Geral::soNumeros(textoDe(v, campo))));
    // Only values held as text are touched; dates and numbers pass as they are. OBS keeps its
    // spaces and line breaks exactly as typed.
    for (const QString& campo : colunasGravadas())
        if (v.value(campo).typeId() == QMetaType::QString) {
            const QString t = v.value(campo).toString();
            if (campo != QStringLiteral("OBS"))
                v.insert(campo, textoOuNulo(t.trimmed()));
        }

    Resultado r;
    zk::data::Transaction t(c);
    int codigo = inteiroDe(v, QStringLiteral("CODIGO"));
    if (!inclusao) {
        // Another desk may have saved this employee since it was loaded: the
        // row is compared (and locked) before anything of this save is written.
        const QStringList gravadas = colunasGravadas();
        // Without a loaded value for every written column, the comparison below could not notice
        // another desk's change to that column. This is a caller's mistake, so it is a plain
        // zk::Error and not a validation message.
        for (const QString& campo : gravadas)
            if (!ctx.carregado.contains(campo))
                throw zk::Error(QStringLiteral("Alteração do empregado sem os valores carregados."), campo);
        zk::data::requireUnchanged(c, QStringLiteral("EMPREGADO"), chaveEmpregado(idCliente, codigo), ctx.carregado,
                                   gravadas);
    }
    // The code is needed before anything below, as the default special code, the audit and the
    // INSERT all use it. A folder number given by the operator is kept; one is generated only when
    // the value is 0, negative or missing.
    if (inclusao) {
        codigo = int(Sql::nextId(c, QStringLiteral("CODIGO_EMPREGADO")));
        v.insert(QStringLiteral("CODIGO"), codigo);
        if (inteiroDe(v, QStringLiteral("NR_PASTA")) <= 0)
            v.insert(QStringLiteral("NR_PASTA"), Geral::GeraNumeroPasta(c));
    } else {
        v.insert(QStringLiteral("CODIGO_FUNCAO_ADMISSAO"), v.value(QStringLiteral("CODIGO_FUNCAO")));
        v.insert(QStringLiteral("CODIGO_SETOR_ADMISSAO"), v.value(QStringLiteral("CODIGO_SETOR")));
        if (textoDe(v, QStringLiteral("ESTRANGEIRO")).isEmpty())
            v.insert(QStringLiteral("ESTRANGEIRO"), QStringLiteral("N"));
    }
    // Empty text means that the choice was not touched, so ID_CLIENTE_PPP stays as it is in `v`.
    // The fixed text has to match the first entry of clientesPPP() exactly and is stored as null;
    // a name that finds no client also ends as null.
    const QString ppp = ctx.clientePPP.trimmed();
    if (!ppp.isEmpty()) {
        if (ppp == QStringLiteral("o mesmo do cadastro"))
            v.insert(QStringLiteral("ID_CLIENTE_PPP"), nulo(QMetaType::Int));
        else {
            const int id = Geral::RetornaCodigoCliente(c, ppp).inteiro();
            v.insert(QStringLiteral("ID_CLIENTE_PPP"), id > 0 ? QVariant(id) : nulo(QMetaType::Int));
        }
    }
    // Runs after the code is known, so a new employee gets a proper default too. Employee 57 of
    // client 12 gets "57-12"; a code that was filled in is left alone.
    if (textoDe(v, QStringLiteral("CODIGO_ESPECIAL")).isEmpty())
        v.insert(QStringLiteral("CODIGO_ESPECIAL"), QStringLiteral("%1-%2").arg(codigo).arg(idCliente));
    const QString nome = textoDe(v, QStringLiteral("NOME"));
    v.insert(QStringLiteral("NOME"), nome);

    const QString hora = ctx.agora.time().toString(QStringLiteral("hh:mm:ss"));
    // Captures by reference, so it sees the final employee code and counts its rows into the
    // result. A failure throws before the commit.
    const auto audita = [&](const QString& tipo, int idFicha, const Geral::ClienteAuditoria& cli,
                            const QString& nomeEmp, const QString& descExame) {
        // The audit belongs to this unit of work: a lost row undoes the save.
        if (!Geral::LancaIP(c, ctx.idEmpresa, ctx.idUsuario, ctx.ip, tipo, ctx.agora, hora, idFicha, cli.dados1,
                nomeEmp, cli.idCliente, codigo, descExame))
            throw zk::DbError(QStringLiteral("Não foi possível gravar a auditoria de acesso."), tipo);
        ++r.linhasAuditoria;
    };
    // The audit carries the employee's name, so a rename is logged for each of his records: one
    // row with the old name and one with the new. Three records give six rows; an employee without
    // records gives none. The comparison is case-sensitive, so a change of capitals alone also
    // counts as a rename.
    if (!inclusao && nome != ctx.nomeAnterior.trimmed()) {
        const auto fichas = Sql::rows(c,
            QStringLiteral("SELECT ID_FICHA, ID_CLIENTE, ID_CLIENTE_AVULSO, TIPO_EXAME FROM "
                           "FICHA_MEDICA WHERE ID_EMPREGADO = :E ORDER BY ID_FICHA"),
            { { QStringLiteral("E"), codigo } });
        for (const QSqlRecord& f : fichas) {
            const auto cli = Geral::ClienteDaAuditoria(c, inteiroDe(f.value(1)), inteiroDe(f.value(2)));
            const QString desc = Geral::RetornaDescExame(f.value(3).toString().trimmed());
            audita(QStringLiteral("ALT1_EMP_ORIGEM"), inteiroDe(f.value(0)), cli, ctx.nomeAnterior, desc);
            audita(QStringLiteral("ALT2_EMP_DESTINO"), inteiroDe(f.value(0)), cli, nome, desc);
        }
    }

    // Each column is bound under its own name, so the same parameters serve both statements. The
    // two keys are values in the INSERT and the WHERE in the UPDATE.
    Params p;
    for (const QString& campo : colunasGravadas())
        p.insert(campo, v.value(campo));
    p.insert(QStringLiteral("ID_CLIENTE"), idCliente);
    p.insert(QStringLiteral("CODIGO"), codigo);
    if (inclusao) {
        QStringList nomes = { QStringLiteral("ID_CLIENTE"), QStringLiteral("CODIGO") };
        nomes += colunasGravadas();
        QStringList marcas;
        for (const QString& n : std::as_const(nomes))
            marcas << QLatin1Char(':') + n;
        Sql::exec(c,
            QStringLiteral("INSERT INTO EMPREGADO (%1) VALUES (%2)")
                .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            p);
    } else {
        QStringList sets;
        for (const QString& n : colunasGravadas())
            sets << QStringLiteral("%1 = :%1").arg(n);
        // Any count other than 1 means the employee is gone or belongs to another client. Throwing
        // here, before the commit, also discards the audit rows written above.
        if (Sql::execAffected(c,
                QStringLiteral("UPDATE EMPREGADO SET %1 WHERE ID_CLIENTE = :ID_CLIENTE AND CODIGO = :CODIGO")
                    .arg(sets.join(QStringLiteral(", "))),
                p)
            != 1)
            throw zk::DbError(QStringLiteral("O empregado não existe mais neste cliente."), QString());
    }
    // The photo belongs to the CPF: without one there is no row of his own.
    if (ctx.foto && !textoDe(v, QStringLiteral("CPF")).isEmpty())
        FotoEmpregado::grava(c, textoDe(v, QStringLiteral("CPF")), *ctx.foto);
    t.commit();
    r.codigo = codigo;
    // Read back from the normalised values, so it is the generated number if one was made.
    r.nrPasta = inteiroDe(v, QStringLiteral("NR_PASTA"));
    r.valores = v;
    return r;
}

namespace {

// The employee's own rows outside his records and events, deleted after
// the appointments: readmissions, function changes, admission labels,
// vaccination and the S-2240 sequence.
const QStringList& tabelasDoEmpregado()
{
    static const QStringList t = { QStringLiteral("EMPREGADO_READMITIDO"), QStringLiteral("EMPREGADO_FUNCOES"),
        QStringLiteral("ETIQUETAS_ADMISSIONAL"), QStringLiteral("VACINACAO_REFORCOS"),
        QStringLiteral("EMPREGADOS_VAC_INDIVIDUAL"), QStringLiteral("SEQUENCIA_2240_EMPREGADOS") };
    return t;
}

} // namespace

// Makes the same comparison as leParametros(), but for any client. It reads the general parameters
// on each call, so elimina() keeps the answers per client instead of asking again for every
// record.
bool ClienteSemContrato(Connection& c, int idCliente)
{
    const QString avulso = ParametrosGerais::le(c).NOME_CLIENTE_SEM_CONTRATO().trimmed();
    return !avulso.isEmpty() && Geral::RetornaRazaoCliente(c, idCliente).texto().trimmed() == avulso;
}

// Counts what elimina() would remove and changes nothing. It counts by employee code alone,
// whatever client holds the rows, just as the deletion does.
Previa previaEliminacao(Connection& c, int codigo)
{
    const Params emp = { { QStringLiteral("E"), codigo } };
    const auto n = [&](const QString& sql) { return inteiroDe(Sql::value(c, sql, emp)); };
    Previa p;
    p.fichas = n(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E"));
    p.agendamentos = n(QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO WHERE CODIGO_EMPREGADO = :E"));
    for (const QString& ev : { QStringLiteral("ES1_EVENTOS_S_2210"), QStringLiteral("ES1_EVENTOS_S_2220"),
             QStringLiteral("ES1_EVENTOS_S_2221"), QStringLiteral("ES1_EVENTOS_S_2240") }) {
        p.eventos += n(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_EMPREGADO = :E").arg(ev));
        // An event counts as sent when its status is neither of the two initial ones; null is read
        // as "A VALIDAR" and so as not sent. Example: three events with null, "S-2240 NÃO GERADO"
        // and some other status add 3 to `eventos` and 1 to `eventosEnviados`.
        p.eventosEnviados += inteiroDe(Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_EMPREGADO = :E AND COALESCE(TRIM(SITUACAO), :A) NOT IN "
                           "(:A, :B)")
                .arg(ev),
            { { QStringLiteral("E"), codigo }, { QStringLiteral("A"), QStringLiteral("A VALIDAR") },
                { QStringLiteral("B"), QStringLiteral("S-2240 NÃO GERADO") } }));
    }
    return p;
}

// The extra line appears only if events were already sent, with separate wording for one and for
// several. The other counts of the preview are not mentioned in the question.
QString perguntaEliminacao(const Previa& p)
{
    QString s = QStringLiteral(
        "Confirma Eliminação de Registro?Isto implicará na eliminação de toda a movimentação do empregado em "
        "referência, ou seja, agendamentos, fichas médicas, ppras, cat, eventos do Esocial, etc.");
    if (p.eventosEnviados == 1)
        s += QStringLiteral("\n\n1 evento do eSocial já enviado será eliminado com ele.");
    else if (p.eventosEnviados > 1)
        s += QStringLiteral("\n\n%1 eventos do eSocial já enviados serão eliminados com ele.").arg(p.eventosEnviados);
    return s;
}

// Deletes child rows before their parents, then the records, the remaining tables and finally the
// employee, all in one transaction. Most statements go by employee code alone; the last DELETE
// also requires the client, so a wrong pair of client and code throws there and nothing before it
// takes effect.
void elimina(Connection& c, int idCliente, int codigo, const QString& nome, const Contexto& ctx)
{
    zk::data::Transaction t(c);
    const Params emp = { { QStringLiteral("E"), codigo } };
    const auto ids = [&](const QString& sql) {
        QList<int> l;
        for (const QSqlRecord& r : Sql::rows(c, sql, emp))
            l << inteiroDe(r.value(0));
        return l;
    };
    const auto apaga = [&](const QString& sql, const QVariant& id) {
        Sql::exec(c, sql, { { QStringLiteral("I"), id } });
    };
    // Relies on the naming rule that the history of an event table is the same name plus _HIST,
    // keyed by ID_CODIGO_EVENTO.
    const auto historico = [&](const QString& evento, int id) {
        apaga(QStringLiteral("DELETE FROM %1_HIST WHERE ID_CODIGO_EVENTO = :I").arg(evento), id);
    };
    // The dependents of every record go first, while FICHA_MEDICA still tells which records are
    // his; the record rows themselves stay until the audit has read them.
    for (const int ficha : ids(QStringLiteral("SELECT ID_FICHA FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E")))
        Geral::EliminaDependentesFicha(c, ficha);
    // The detail tables hold only the event id, not the employee, so they must be emptied before
    // the event rows that lead to them are deleted.
    for (const int evento : ids(QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2240 WHERE ID_EMPREGADO = :E"))) {
        apaga(QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240_AGE_NOC WHERE ID_EVENTO = :I"), evento);
        apaga(QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240_AGENOCEPI WHERE ID_EVENTO = :I"), evento);
        apaga(QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240_RESP WHERE ID_EVENTO = :I"), evento);
        historico(QStringLiteral("ES1_EVENTOS_S_2240"), evento);
    }
    apaga(QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240 WHERE ID_EMPREGADO = :I"), codigo);
    // Each event goes through Geral::EliminaEventoS2220 and not through a DELETE here, so the
    // removal of the event row itself rests on that function.
    for (const int evento : ids(QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_EMPREGADO = :E")))
        Geral::EliminaEventoS2220(c, evento);
    // These two tables call their key ID_CODIGO, where the S-2240 one uses ID_EVENTO, so the loops
    // cannot simply be merged.
    for (const QString& ev : { QStringLiteral("ES1_EVENTOS_S_2210"), QStringLiteral("ES1_EVENTOS_S_2221") }) {
        for (const int evento : ids(QStringLiteral("SELECT ID_CODIGO FROM %1 WHERE ID_EMPREGADO = :E").arg(ev)))
            historico(ev, evento);
        apaga(QStringLiteral("DELETE FROM %1 WHERE ID_EMPREGADO = :I").arg(ev), codigo);
    }

    // One audit row for every record, whatever client holds it; the
    // one-off client is named only for records of the walk-in client.
    const QString hora = ctx.agora.time().toString(QStringLiteral("hh:mm:ss"));
    // Must be read before FICHA_MEDICA is emptied below, as the audit rows are built from these
    // records.
    const auto fichas = Sql::rows(c,
        QStringLiteral("SELECT ID_FICHA, ID_CLIENTE, ID_CLIENTE_AVULSO, TIPO_EXAME, ID_EMPREGADO FROM FICHA_MEDICA "
                       "WHERE ID_EMPREGADO = :E ORDER BY ID_FICHA"),
        emp);
    // Remembers the answer for each client, so several records of the same client cost one
    // look-up.
    QHash<int, bool> semContrato;
    for (const QSqlRecord& f : fichas) {
        const int cliFicha = inteiroDe(f.value(1));
        if (!semContrato.contains(cliFicha))
            semContrato.insert(cliFicha, ClienteSemContrato(c, cliFicha));
        const auto cli
            = Geral::ClienteDaAuditoria(c, cliFicha, semContrato.value(cliFicha) ? inteiroDe(f.value(2)) : 0);
        // The audit belongs to this unit of work: a lost row undoes the delete.
        if (!Geral::LancaIP(c, ctx.idEmpresa, ctx.idUsuario, ctx.ip, QStringLiteral("EXC_EMPREGADO"), ctx.agora, hora,
                inteiroDe(f.value(0)), cli.dados1, nome, cli.idCliente, inteiroDe(f.value(4)),
                Geral::RetornaDescExame(f.value(3).toString().trimmed())))
            throw zk::DbError(QStringLiteral("Não foi possível gravar a auditoria de acesso."), QString());
    }
    apaga(QStringLiteral("DELETE FROM FICHA_MEDICA WHERE ID_EMPREGADO = :I"), codigo);
    apaga(QStringLiteral("DELETE FROM AGENDAMENTO WHERE CODIGO_EMPREGADO = :I"), codigo);
    apaga(QStringLiteral("DELETE FROM AGENDAMENTO_DESMARC WHERE CODIGO_EMPREGADO = :I"), codigo);
    // Limited to the client as well as the employee, unlike the deletes around it.
    Sql::exec(c, QStringLiteral("DELETE FROM LISTA_CHAMADA WHERE ID_EMPREGADO = :E AND ID_CLIENTE = :C"),
        { { QStringLiteral("E"), codigo }, { QStringLiteral("C"), idCliente } });
    for (const QString& tabela : tabelasDoEmpregado())
        apaga(QStringLiteral("DELETE FROM %1 WHERE ID_EMPREGADO = :I").arg(tabela), codigo);
    if (Sql::execAffected(c, QStringLiteral("DELETE FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), codigo } })
        != 1)
        throw zk::DbError(QStringLiteral("O empregado não existe mais neste cliente."), QString());
    t.commit();
}

// Fetches exactly the columns that salva() writes. An untouched copy of this row belongs in
// ctx.carregado, so that the later save can tell whether another desk changed it.
QVariantMap carregaEmpregado(Connection& c, int idCliente, int codigo)
{
    return zk::data::loadRow(c, QStringLiteral("EMPREGADO"), chaveEmpregado(idCliente, codigo), colunasGravadas());
}

// Defaults for a new employee, taken from the parameters of this company and user.
Padroes padroesNovoRegistro(Connection& c, int idEmpresa, int idUsuario)
{
    const ParametrosUsuario p = ParametrosUsuario::le(c, idEmpresa, idUsuario);
    return { p.CIDADE_PADRAO(), p.ESTADO_PADRAO().trimmed() };
}

// Returns the client's "PRODUÇÃO" sector and creates it only if there is none, so a repeated call
// gives the same code. If several have that description, the lowest code is used. The description
// must match exactly.
int IncluiSetorGenerico(Connection& c, int idCliente)
{
    zk::data::Transaction t(c);
    const QString producao = QStringLiteral("PRODUÇÃO");
    int codigo = inteiroDe(Sql::value(c,
        QStringLiteral("SELECT FIRST 1 CODIGO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C "
                       "AND DESCRICAO = :D ORDER BY CODIGO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("D"), producao } }));
    if (codigo <= 0) {
        codigo = int(Sql::nextId(c, QStringLiteral("CODIGO_SETORES_CLIENTE")));
        Sql::exec(c, QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:C, :S, :D)"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigo }, { QStringLiteral("D"), producao } });
    }
    t.commit();
    return codigo;
}

// Look-ups --------------------------------------------------------------

QString descSetor(Connection& c, int idCliente, int codigo)
{
    return codigo > 0 ? Geral::RetornaDescSetor(c, idCliente, codigo) : QString();
}

QString descFuncao(Connection& c, int idCliente, int codigo)
{
    return codigo > 0 ? Geral::RetornaDescFuncao(c, idCliente, codigo) : QString();
}

// No value covers both a missing code and a code that is not in the table. codigoInexistente()
// excludes the first case beforehand, so there an empty result means an unknown city.
std::optional<Cidade> cidade(Connection& c, int idCidade)
{
    if (idCidade <= 0)
        return std::nullopt;
    const auto rs
        = Sql::rows(c, QStringLiteral("SELECT NOME, COD_MUNICIPIO_IBGE, ESTADO FROM CIDADES WHERE ID_CIDADE = :I"),
            { { QStringLiteral("I"), idCidade } });
    if (rs.empty())
        return std::nullopt;
    return Cidade { rs.front().value(0).toString().trimmed(), rs.front().value(1).toString().trimmed(),
        rs.front().value(2).toString().trimmed() };
}

// An existing category with a blank description still returns a value, so callers must test the
// optional and not the text in it.
std::optional<QString> descCategoria(Connection& c, const QString& codigo)
{
    const QString cod = codigo.trimmed();
    if (cod.isEmpty())
        return std::nullopt;
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 DESCRICAO FROM ES1_TABELA01_CATEG_TRAB WHERE "
                       "IDEVINCULO_CODCATEG = :C"),
        { { QStringLiteral("C"), cod } });
    if (rs.empty())
        return std::nullopt;
    return rs.front().value(0).toString().trimmed();
}

// The code is looked up inside the client, so another client's cost centre with the same number is
// not found.
std::optional<QString> descCentroCusto(Connection& c, int idCliente, int codigo)
{
    if (codigo <= 0)
        return std::nullopt;
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT DESCRICAO FROM CENTRO_CUSTOS_CLIENTE WHERE ID_CLIENTE = :C AND "
                       "CODIGO = :K"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("K"), codigo } });
    if (rs.empty())
        return std::nullopt;
    return rs.front().value(0).toString().trimmed();
}

// Returns the message for a code that does not exist. Empty text means the code exists, the field
// is blank, or the column is not one checked here. Example: sector 7 missing from the client gives
// "Setor não cadastrado", while sector 0 gives empty text because it counts as not filled.
QString codigoInexistente(Connection& c, const QString& coluna, int idCliente, const QVariant& codigo)
{
    // The category is handled before the conversion to a number, because it is looked up as text.
    if (coluna == QStringLiteral("CATEGORIA_TRABALHADOR")) {
        const QString cat = codigo.isNull() ? QString() : codigo.toString().trimmed();
        return cat.isEmpty() || descCategoria(c, cat) ? QString() : QStringLiteral("Categoria inexistente");
    }
    const int cod = inteiroDe(codigo);
    if (cod <= 0)
        return {};
    // Relies on Sql::value giving an invalid QVariant when no row is found; the selected 1 only
    // makes a found row valid.
    const auto existe = [&](const QString& sql, const Params& p) { return Sql::value(c, sql, p).isValid(); };
    const Params doCliente { { QStringLiteral("C"), idCliente }, { QStringLiteral("K"), cod } };
    if (coluna == QStringLiteral("CODIGO_SETOR"))
        return existe(QStringLiteral("SELECT 1 FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :K"), doCliente)
            ? QString()
            : QStringLiteral("Setor não cadastrado");
    if (coluna == QStringLiteral("CODIGO_FUNCAO"))
        return existe(QStringLiteral("SELECT 1 FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND CODIGO = :K"), doCliente)
            ? QString()
            : QStringLiteral("Função não cadastrada");
    if (coluna == QStringLiteral("ID_CODIGO_CENTRO_CUSTOS"))
        return descCentroCusto(c, idCliente, cod) ? QString() : QStringLiteral("Centro de Custos não cadastrado");
    if (coluna == QStringLiteral("CIDADE"))
        return cidade(c, cod) ? QString() : QStringLiteral("Cidade não cadastrada");
    if (coluna == QStringLiteral("NATURAL_CIDADE"))
        return cidade(c, cod) ? QString() : QStringLiteral("Cidade de Naturalidade não cadastrada");
    return {};
}

// The separators are put in even when a part is empty, so a missing complement leaves a space at
// the end, which salva() trims. A text of exactly 100 characters is kept whole; one of 101 is cut
// to 98.
QString enderecoDoCEP(const QString& tipo, const QString& logradouro, const QString& complemento)
{
    const QString e = tipo + QLatin1Char(' ') + logradouro + QLatin1Char(' ') + complemento;
    return e.size() > 100 ? e.left(98) : e;
}

namespace {
// The statement must select the numeric code first and the description second; the rows keep the
// order of the query.
QVector<Opcao> opcoes(Connection& c, const QString& sql, const Params& p)
{
    QVector<Opcao> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p))
        r.append({ inteiroDe(l.value(0)), l.value(1).toString().trimmed() });
    return r;
}
} // namespace

// Offers only sectors that valida() would accept: a null mark or one below 1 is active. A
// deactivated sector still held by an employee is therefore not in this list.
QVector<Opcao> setoresCliente(Connection& c, int idCliente)
{
    return opcoes(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND (DESATIVADO IS "
                       "NULL OR DESATIVADO < 1) ORDER BY DESCRICAO"),
        { { QStringLiteral("C"), idCliente } });
}

// Applies to functions the same rule as setoresCliente(); the mark is named DESATIVADA in this
// table.
QVector<Opcao> funcoesCliente(Connection& c, int idCliente)
{
    return opcoes(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND (DESATIVADA IS "
                       "NULL OR DESATIVADA < 1) ORDER BY DESCRICAO"),
        { { QStringLiteral("C"), idCliente } });
}

// There is no mark to filter by here, so all cost centres of the client are offered.
QVector<Opcao> centrosCustoCliente(Connection& c, int idCliente)
{
    return opcoes(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM CENTRO_CUSTOS_CLIENTE WHERE ID_CLIENTE = :C ORDER BY "
                       "DESCRICAO"),
        { { QStringLiteral("C"), idCliente } });
}

// Pairs of code and description with the code kept as text, the form in which descCategoria()
// searches for it.
QVector<QPair<QString, QString>> categorias(Connection& c)
{
    QVector<QPair<QString, QString>> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT IDEVINCULO_CODCATEG, DESCRICAO FROM ES1_TABELA01_CATEG_TRAB ORDER BY DESCRICAO")))
        r.append({ l.value(0).toString().trimmed(), l.value(1).toString().trimmed() });
    return r;
}

// The first entry stands for the employee's own client, which is why that client is left out of
// the names that follow. salva() recognises this entry by its exact text and turns any other name
// back into a client code, so both places must change together.
QStringList clientesPPP(Connection& c, int idCliente)
{
    QStringList r { QStringLiteral("o mesmo do cadastro") };
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' AND "
                            "ID_CLIENTE <> :C ORDER BY RAZAO_SOCIAL"),
             { { QStringLiteral("C"), idCliente } }))
        r << l.value(0).toString().trimmed();
    return r;
}

// PCMSO scope -------------------------------------------------------------

int ultimoAnoBase(Connection& c, int idCliente)
{
    return Geral2::UltimoAnoBase_PCMSO(c, idCliente).anoBase;
}

std::optional<GrupoPCMSO> grupoPCMSO(Connection& c, int idCliente, int setor, int funcao, int anoBase)
{
    return Geral2::GrupoPCMSONoAnoBase(c, idCliente, setor, funcao, anoBase);
}

// The functions that the client's PCMSO of that base year covers in the given sector. DISTINCT is
// needed because a function can be listed in more than one scope of the same sector.
QVector<Opcao> funcoesPCMSO(Connection& c, int idCliente, int setor, int anoBase)
{
    return opcoes(c,
        QStringLiteral("SELECT DISTINCT CF.CODIGO, CF.DESCRICAO FROM ESCOPO_PCMSO P JOIN ESCOPO_FUNCOES F ON "
                       "F.ID_ESCOPO = P.ID_ESCOPO JOIN CLIENTE_FUNCAO CF ON CF.CODIGO = F.ID_FUNCAO AND "
                       "CF.ID_CLIENTE = P.ID_CLIENTE WHERE P.ID_CLIENTE = :C AND P.ID_SETOR = :S AND "
                       "P.ANO_BASE = :A ORDER BY CF.DESCRICAO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), setor }, { QStringLiteral("A"), anoBase } });
}

// The reverse of funcoesPCMSO(): it starts from the function and gives the sectors whose scope
// includes it.
QVector<Opcao> setoresPCMSO(Connection& c, int idCliente, int funcao, int anoBase)
{
    return opcoes(c,
        QStringLiteral("SELECT DISTINCT CS.CODIGO, CS.DESCRICAO FROM ESCOPO_PCMSO P JOIN ESCOPO_FUNCOES F ON "
                       "F.ID_ESCOPO = P.ID_ESCOPO JOIN CLIENTE_SETOR CS ON CS.CODIGO = P.ID_SETOR AND "
                       "CS.ID_CLIENTE = P.ID_CLIENTE WHERE P.ID_CLIENTE = :C AND F.ID_FUNCAO = :F AND "
                       "P.ANO_BASE = :A ORDER BY CS.DESCRICAO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("F"), funcao }, { QStringLiteral("A"), anoBase } });
}

// The employee and the selected client -------------------------------------

const QString kEmpregadoDeOutroCliente = QStringLiteral(
    "O empregado em referência pertence a um cliente diferente do selecionado.\nFavor sair e entrar novamente no "
    "Cadastro de Empregado ou selecionar o cliente correto através da tecla F2 na tela principal do sistema.");

// Refuses only if the installation has the variant switched on. A client id of 0 means the row has
// no client yet and passes.
void verificaClienteDoEmpregado(int idClienteEmpregado, int idClienteSel)
{
    if (idClienteEmpregado > 0 && idClienteEmpregado != idClienteSel && Variantes::instalacao().ativa(V::EmpregadoDoClienteSelecionado))
        throw zk::ValidationError(kEmpregadoDeOutroCliente, QString());
}

// Medical-record button ---------------------------------------------------

const QString kTituloStatus = QStringLiteral("STATUS DO CLIENTE");
const QString kTextoStatus = QStringLiteral(
    "O status desse cliente não permite lançar\n a ficha médica de seus empregados.\n Verificar: CADASTRO "
    "DE CLIENTES->MANUTENCAO->\n FINANCEIRO->Campo \"STATUS\"");

// Run before the medical record opens; it throws at the first obstacle and changes nothing. The
// order decides which message appears: employee, sector, function, client, eSocial data, client
// status, birth date and finally the coordinating physician.
void verificaFichaMedica(Connection& c, const QVariantMap& v, const ParametrosFicha& p)
{
    const int codigo = inteiroDe(v, QStringLiteral("CODIGO"));
    if (codigo <= 0)
        throw zk::ValidationError(QStringLiteral("Favor selecionar um empregado"), QString());
    const int idCliente = idClienteDe(v, p.idClienteSel);
    const int setor = inteiroDe(v, QStringLiteral("CODIGO_SETOR"));
    const int funcao = inteiroDe(v, QStringLiteral("CODIGO_FUNCAO"));
    if (inteiroDe(
            Sql::value(c, QStringLiteral("SELECT DESATIVADO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S"),
                { { QStringLiteral("C"), p.idClienteSel }, { QStringLiteral("S"), setor } }))
        > 0)
        throw zk::ValidationError(
            QStringLiteral("O setor selecionado encontra-se desativado. Fvr selecionar outro setor."),
            QStringLiteral("CODIGO_SETOR"));
    if (inteiroDe(
            Sql::value(c, QStringLiteral("SELECT DESATIVADA FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND CODIGO = :F"),
                { { QStringLiteral("C"), p.idClienteSel }, { QStringLiteral("F"), funcao } }))
        > 0)
        throw zk::ValidationError(
            QStringLiteral("A função selecionada encontra-se desativado. Fvr selecionar outra função."),
            QStringLiteral("CODIGO_FUNCAO"));
    verificaClienteDoEmpregado(inteiroDe(v, QStringLiteral("ID_CLIENTE")), p.idClienteSel);
    // Supplies the client that ChecaCPF_NIF() reads from the map, with the selected one standing
    // in when the row has none.
    QVariantMap comCliente = v;
    comCliente.insert(QStringLiteral("ID_CLIENTE"), idCliente);
    ChecaCPF_NIF(c, comCliente);
    const QString status = Sql::value(c,
        QStringLiteral("SELECT STATUS_FINANCEIRO FROM CLIENTE WHERE ID_CLIENTE = :C AND "
                       "ATIVO = 'S'"),
        { { QStringLiteral("C"), p.idClienteSel } })
                               .toString()
                               .trimmed();
    // Throws a type of its own, so the caller can tell this refusal from the field errors and show
    // it under kTituloStatus.
    if (status == QStringLiteral("4") || status == QStringLiteral("5"))
        throw ErroStatus(kTextoStatus);
    // Only the presence of a real date is tested here; the lower limit is applied by valida() when
    // the employee is saved.
    if (v.value(QStringLiteral("DATA_NASCIMENTO")).isNull()
        || !v.value(QStringLiteral("DATA_NASCIMENTO")).toDate().isValid())
        throw zk::ValidationError(QStringLiteral("Favor cadastrar a data de nascimento do empregado"), QString(), {},
            QStringLiteral("Erro de acesso à evolução da ficha médica (A.S.O.)"));
    if (p.medicoCoordenador <= 0)
        throw zk::ValidationError(
            QStringLiteral("Médico coordenador não configurado.\nConfigure-o em Parâmetros do Sistema"),
            QStringLiteral("MEDICO_COORDENADOR"), {},
            QStringLiteral("Erro de Acesso à Ficha Médica (A.S.O.)"));
}

} // namespace Empregados

namespace Empregados {

// The user's row and the general row are read independently. If one does not exist, its fields
// keep the defaults of ParametrosTela, so a user without settings can still open the screen.
ParametrosTela leParametrosTela(Connection& c, int idEmpresa, int idUsuario)
{
    ParametrosTela p;
    if (const ParametrosUsuario u = ParametrosUsuario::le(c, idEmpresa, idUsuario); u.existe()) {
        p.buscaAberta = u.BUSCA_EMPREGADOS_ABERTO();
        p.mostrarTodos = u.MOSTRAR_TODOS_EMPREGADOS();
        p.alteraFicha = u.CAD_EMP_ALTERA_FICHA();
        p.medicoCoordenador = u.MEDICO_COORDENADOR();
    }
    if (const ParametrosGerais g = ParametrosGerais::le(c); g.existe()) {
        p.lancarSetorGenerico = g.LANCAR_SETOR_GENERICO_BRANCO();
        p.vip = g.VIP_CONSIDERAR_TRATAMENTO();
    }
    return p;
}

// Remembers the choice for this company and user as 1 or 0. It is a plain UPDATE, so when there is
// no PARAMETROS row for them nothing is stored and no error is raised.
void gravaMostrarTodos(Connection& c, int idEmpresa, int idUsuario, bool todos)
{
    zk::data::Transaction t(c);
    Sql::exec(c,
        QStringLiteral("UPDATE PARAMETROS SET MOSTRAR_TODOS_EMPREGADOS = :V WHERE ID_EMPRESA = :E AND "
                       "ID_USUARIO = :U"),
        { { QStringLiteral("V"), todos ? 1 : 0 }, { QStringLiteral("E"), idEmpresa },
            { QStringLiteral("U"), idUsuario } });
    t.commit();
}

} // namespace Empregados
