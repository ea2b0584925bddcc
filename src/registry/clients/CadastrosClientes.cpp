/*
 * Holds the checks and look-ups behind the client catalogue screens. A validation stops at its
 * first failure and throws the message with the name of the field at fault, testing the typed text
 * before it queries the database. Nothing is written and no state is kept between calls, so the
 * caller does the saving once a check has passed. The reference lists only describe which table
 * and column may still point at a row, with the message for that case.
 */
#include "registry/clients/CadastrosClientes.h"

#include "core/Enderecos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "platform/data/Sql.h"

#include <QHash>
#include <QLocale>
#include <QSqlRecord>

#include <algorithm>

namespace CadastrosClientes {

using zk::data::Sql::value;

const QStringList& estados()
{
    return Enderecos::estados();
}

QString formataCNAE(const QVariant& codigo)
{
    const QString c = codigo.toString().trimmed();
    // Only the length is tested, not whether the characters are digits.
    if (c.size() != 7)
        return {};
    return c.left(2) + u'.' + c.mid(2, 2) + u'-' + c.mid(4, 1) + u'-' + c.mid(5, 2);
}

QString formataCPFCNPJ(const QVariant& valor)
{
    const QString v = valor.toString().trimmed();
    // A dot or a slash marks the value as already punctuated; a hyphen alone does not. Otherwise
    // the length decides: "12345678901" becomes "123.456.789-01" and "12345678000199" becomes
    // "12.345.678/0001-99".
    if (v.contains(u'.') || v.contains(u'/'))
        return v;
    if (v.size() == 11)
        return v.left(3) + u'.' + v.mid(3, 3) + u'.' + v.mid(6, 3) + u'-' + v.mid(9, 2);
    if (v.size() == 14)
        return v.left(2) + u'.' + v.mid(2, 3) + u'.' + v.mid(5, 3) + u'/' + v.mid(8, 4) + u'-' + v.mid(12, 2);
    return v;
}

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be visible in this source only.
const QString kMensagemSetorDoCNAE = QStringLiteral(
    "O CNAE em referência não possui Setor Econômico cadastrado.\n\n"
    "É sabido que os 2 primeiros digitos do CNAE corresponde ao código de um setor\n"
    "econômico qualquer cadastrado.\n\n"
    "Não encontrando-se este código no cadastro de setores economicos torna-se\n"
    "necessário cadastrá-lo");

// The code's presence, length and uniqueness are checked only while including, but its sector is
// checked on every save that gets that far. A false result carries no message: the operator has
// already answered, and the save just has to stop.
bool validaCNAE(zk::data::Connection& c, const CNAEValores& v, bool incluindo,
                const std::function<bool()>& aceitaGrupoForaDoPadrao)
{
    const QString codigo = v.codigo.trimmed();
    if (incluindo) {
        if (codigo.isEmpty())
            throw zk::ValidationError(QStringLiteral("CNAE inexistente."), QStringLiteral("CODIGO"));
        if (codigo.size() != 7)
            throw zk::ValidationError(
                QStringLiteral("Tamanho do campo CÓDIGO deve ser igual a 7 caracteres."), QStringLiteral("CODIGO"));
    }
    if (v.descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Descrição inexistente."), QStringLiteral("DESCRICAO"));
    const QString grupo = v.grupo.trimmed();
    if (!grupo.isEmpty()) {
        if (grupo.size() > 5)
            throw zk::ValidationError(
                QStringLiteral("Tamanho do campo GRUPO ultrapassa 5 caracteres."), QStringLiteral("GRUPO"));
        // The question is asked only for a filled group without the prefix: "C-10" passes
        // silently, "X-10" asks. It comes before the risk and database checks, so a yes can still
        // be followed by an error. The callback must not be empty, as calling an empty
        // std::function throws.
        if (!grupo.startsWith(QStringLiteral("C-")) && !aceitaGrupoForaDoPadrao())
            return false;
    }
    if (v.risco <= 0)
        throw zk::ValidationError(QStringLiteral("Grau de Risco inexistente."), QStringLiteral("RISCO"));
    // The first two characters are the sector key, so "0111301" needs sector "01" to exist.
    if (!RegistryPesquisa::existe(c, QStringLiteral("SETOR_ECONOMICO"), QStringLiteral("CODIGO_SETOR_ECONOMICO"),
                                  codigo.left(2)))
        throw zk::ValidationError(kMensagemSetorDoCNAE, QStringLiteral("CODIGO"));
    // Limited to including, because an edited record would find its own code here.
    if (incluindo && RegistryPesquisa::existe(c, QStringLiteral("CNAE"), QStringLiteral("CODIGO"), codigo))
        throw zk::ValidationError(QStringLiteral("CNAE já cadastrado."), QStringLiteral("CODIGO"));
    return true;
}

// A code already in the table is an error while including. While editing it is accepted only if it
// equals codigoAnterior, since the row found is then the edited one.
void validaSetorEconomico(zk::data::Connection& c, const QString& codigo, const QString& descricao, bool incluindo,
                          const QString& codigoAnterior)
{
    const QString cod = codigo.trimmed();
    if (cod.isEmpty())
        throw zk::ValidationError(QStringLiteral("Código inexistente."), QStringLiteral("CODIGO_SETOR_ECONOMICO"));
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Descrição inexistente."), QStringLiteral("DESCRICAO_SETOR"));
    if (cod.size() < 2)
        throw zk::ValidationError(QStringLiteral("Tamanho do campo Código deve ser de 2 caracteres."),
            QStringLiteral("CODIGO_SETOR_ECONOMICO"));
    if (!RegistryPesquisa::existe(c, QStringLiteral("SETOR_ECONOMICO"), QStringLiteral("CODIGO_SETOR_ECONOMICO"), cod))
        return;
    if (incluindo)
        throw zk::ValidationError(QStringLiteral("Código já existe."), QStringLiteral("CODIGO_SETOR_ECONOMICO"));
    // Editing "01" and keeping "01" passes; changing it to an existing "02" throws. Both sides are
    // trimmed, so blanks around the code do not count as a change.
    if (cod != codigoAnterior.trimmed())
        throw zk::ValidationError(QStringLiteral("Você está tentanto alterar este código para um já existente."),
            QStringLiteral("CODIGO_SETOR_ECONOMICO"));
}

// Follows the same pattern as validaSetorEconomico, with the description as the key: a free one
// passes at once, and a taken one passes only when the edited holding already had it.
void validaHolding(zk::data::Connection& c, const QString& descricao, bool incluindo, const QString& descricaoAnterior)
{
    const QString d = descricao.trimmed();
    if (d.isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar a Descrição da Holding."), QStringLiteral("DESCRICAO"));
    if (!RegistryPesquisa::existe(c, QStringLiteral("HOLDINGS"), QStringLiteral("DESCRICAO"), d))
        return;
    if (incluindo)
        throw zk::ValidationError(
            QStringLiteral("Já existe uma Holding cadastrada com esta descrição"), QStringLiteral("DESCRICAO"));
    if (d != descricaoAnterior.trimmed())
        throw zk::ValidationError(QStringLiteral("Você está tentando alterar esta holding para uma já existente."),
            QStringLiteral("DESCRICAO"));
}

// Tests presence only, the name before the state, and needs no connection.
void validaCidade(const QString& nome, const QString& estado)
{
    if (nome.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o Nome da Cidade."), QStringLiteral("NOME"));
    if (estado.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o Estado."), QStringLiteral("ESTADO"));
}

// Tests presence only; the number itself is examined by verificaCNPJCPF.
void validaRepresentante(const QString& razaoSocial, const QString& cnpjCpf)
{
    if (razaoSocial.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Razão Social"), QStringLiteral("RAZAO_SOCIAL"));
    if (cnpjCpf.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o CNPJ"), QStringLiteral("CNPJ_CPF"));
}

QString verificaCNPJCPF(const QString& valor)
{
    const QString v = Geral::NormalizaCNPJ(valor);
    if (v.isEmpty() || v == QStringLiteral("99999999999999"))
        return {};
    // The length is that of the normalised text. Eleven characters go on to be tested as a CPF and
    // fourteen or more as a CNPJ.
    if (v.size() != 11 && v.size() < 14)
        return {};
    if (Geral::TestaCNPJCPF(v))
        return {};
    // Only 11 or at least 14 characters get this far, so a length above 11 means a CNPJ.
    return v.size() > 11 ? QStringLiteral("CNPJ inválido") : QStringLiteral("CPF inválido");
}

QList<RegistryPesquisa::Referencia> referenciasCidade()
{
    // The shared opening ends in a line break, and each entry adds its own second line. All the
    // tables listed here hold the city in a column of the same name.
    const QString a = QStringLiteral("Esta cidade não pode ser eliminada pois existem \n");
    const QString col = QStringLiteral("CIDADE");
    return {{QStringLiteral("EMPREGADO"), col, a + QStringLiteral("empregados cadastrados fazendo referência a ela.")},
            {QStringLiteral("FUNCIONARIOS"), col, a + QStringLiteral("usuários cadastrados fazendo referência a ela.")},
            {QStringLiteral("FORNECEDORES"), col, a + QStringLiteral("fornecedores cadastrados fazendo referência a ela.")},
            {QStringLiteral("CLINICA"), col, a + QStringLiteral("empresas cadastradas fazendo referência a ela.")},
            {QStringLiteral("CLIENTE"), col, a + QStringLiteral("clientes cadastrados fazendo referência a ela.")},
            {QStringLiteral("AGENDA"), col, a + QStringLiteral("na agenda cadastros fazendo referência a ela.")}};
}

QList<RegistryPesquisa::Referencia> referenciasHolding()
{
    return {{QStringLiteral("CLIENTE"), QStringLiteral("ID_HOLDING"),
             QStringLiteral("Esta holding não pode ser eliminada pois existem \n"
                            "clientes cadastrados fazendo referência a ela.")}};
}

QList<RegistryPesquisa::Referencia> referenciasRepresentante()
{
    return {{QStringLiteral("CLIENTE"), QStringLiteral("ID_REPRESENTANTE"),
             QStringLiteral("Este representante não pode ser eliminado, pois existem lançamentos dele no Cadastro de "
                            "Clientes")}};
}

QVector<LinhaClienteDoGrupo> clientesPorGrupo(
    zk::data::Connection& c, const QString& coluna, const QList<QPair<int, QString>>& grupos)
{
    // The column name is placed in the SQL text, as an identifier cannot be bound like a value, so
    // only names from this list may reach the query.
    static const QStringList colunas = { QStringLiteral("ID_HOLDING"), QStringLiteral("ID_GRUPO_ESOCIAL") };
    if (!colunas.contains(coluna))
        throw zk::Error(QStringLiteral("Coluna de grupo desconhecida: %1").arg(coluna));
    QHash<int, QString> nomes;
    for (const auto& g : grupos)
        nomes.insert(g.first, g.second);
    // When a key is repeated in grupos, the last description given for it has been kept.
    QVector<LinhaClienteDoGrupo> linhas;
    const auto rs = zk::data::Sql::rows(
        c, QStringLiteral("SELECT %1, ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE %1 IS NOT NULL").arg(coluna));
    for (const QSqlRecord& r : rs) {
        const int g = r.value(0).toInt();
        // The query brings each client that has some group, and the selection happens here: with
        // groups 1 and 2 asked for, a client of group 3 is dropped.
        if (!nomes.contains(g))
            continue;
        linhas.push_back({ g, nomes.value(g), r.value(1).toInt(), r.value(2).toString().trimmed() });
    }
    // The sort is stable, so clients that compare equal keep the order in which the query returned
    // them.
    std::stable_sort(linhas.begin(), linhas.end(), [&](const LinhaClienteDoGrupo& a, const LinhaClienteDoGrupo& b) {
        // Groups differing only in case or accents are one text here: their key decides.
        if (const int d = Geral::ChaveColacao(a.descGrupo).compare(Geral::ChaveColacao(b.descGrupo)); d != 0)
            return d < 0;
        // Keeps each group's clients together: if "Alfa" with key 5 and "ALFA" with key 3 count as
        // one text, all clients of 3 come before those of 5 instead of mixing by client name.
        if (a.idGrupo != b.idGrupo)
            return a.idGrupo < b.idGrupo;
        return Geral::ComparaTexto(a.descCliente, b.descCliente) < 0;
    });
    return linhas;
}

QString nomeCidade(zk::data::Connection& c, int idCidade)
{
    // Zero or a negative id means no city was chosen, and no query is made.
    if (idCidade <= 0)
        return {};
    return Enderecos::nomeCidade(c, idCidade).value_or(QString());
}

} // namespace CadastrosClientes
