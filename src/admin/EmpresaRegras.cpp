/*
 * Checks and reads the clinic's registries for the screens that edit them. The save checks work on
 * plain values and throw on refusal, while the document checks return a message, so leaving a box
 * never raises an error through them. The look-ups run small queries through Sql::rows and tell a
 * missing row from a blank text by returning nullopt. The staff report is built on the staff
 * listing, and both must receive the same porCargo flag because the listing's order is what keeps
 * the report's groups together.
 */
#include "admin/EmpresaRegras.h"

#include "core/Enderecos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/ListaRegistros.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace EmpresaRegras {

namespace {
// Text that is not a number converts to 0 and so also counts as no code; "12" passes, while "",
// "0" and "abc" do not.
bool semCodigo(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty() || v.toLongLong() == 0;
}

// The query must use the parameters :E and :C and select the description first. A row whose
// description is null or blank gives an empty string, not nullopt, so the caller can still see
// that the code exists.
std::optional<QString> descricaoPorCodigo(zk::data::Connection& c, const QString& sql, int idEmpresa, int codigo)
{
    const auto r = Sql::rows(c, sql, {{QStringLiteral("E"), idEmpresa}, {QStringLiteral("C"), codigo}});
    if (r.empty())
        return std::nullopt;
    return r.front().value(0).toString().trimmed();
}
} // namespace

const QStringList& estados()
{
    return Enderecos::estados();
}

// Collects every empty box before throwing. With a name typed, position 0 and department null, the
// message is the one for the position, "Setor" is passed as the other missing box, and the focus
// goes to CODIGO_FUNCAO.
void validaFuncionario(const FuncionarioValores& v)
{
    // Checked in this order; the first refusal also names the other boxes
    // still empty, so the first operator's staff member is not refused once
    // per box.
    struct Falta {
        bool vazio;
        const char* mensagem;
        const char* rotulo;
        const char* campo;
    };
    const Falta faltas[] = {
        {v.nome.trimmed().isEmpty(), "Favor informar o Nome do Usuário", "Nome", "NOME"},
        {semCodigo(v.codigoFuncao), "Favor informar o Cargo do Usuário", "Cargo", "CODIGO_FUNCAO"},
        {semCodigo(v.codigoSetor), "Favor informar o Setor do Usuário", "Setor", "CODIGO_SETOR"},
    };
    // Points into faltas, so it is valid only while that array lives; the texts are copied into
    // QStrings before the throw leaves the function.
    const Falta* primeira = nullptr;
    QStringList outras;
    for (const Falta& f : faltas) {
        if (!f.vazio)
            continue;
        if (!primeira)
            primeira = &f;
        else
            outras << QString::fromUtf8(f.rotulo);
    }
    if (!primeira)
        return;
    throw zk::ValidationError(
        Geral::ComOsOutrosCampos(QString::fromUtf8(primeira->mensagem), outras), QString::fromLatin1(primeira->campo));
}

void validaSetorEmpresa(const QString& descricao)
{
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar a Descrição do Departamento."), QStringLiteral("DESCRICAO"));
}

void validaFuncaoEmpresa(const QString& descricao)
{
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Descrição do Cargo."), QStringLiteral("DESCRICAO"));
}

void validaEmpresa(const QString& razaoSocial, const QString& cnpj)
{
    if (razaoSocial.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Razão Social"), QStringLiteral("RAZAO_SOCIAL"));
    if (cnpj.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o CNPJ"), QStringLiteral("CNPJ_CPF"));
}

// The checks run before post(), so a refused record is not written and the data set is left as the
// operator edited it.
void gravaEmpresa(zk::data::DataSet& empresa)
{
    validaEmpresa(empresa.value(QStringLiteral("RAZAO_SOCIAL")).toString(),
                  empresa.value(QStringLiteral("CNPJ_CPF")).toString());
    empresa.post();
}

// The comparison is case sensitive, so "Ana" passes but "ana" and "3M" are refused. Leading spaces
// do not matter, because the first character is taken after trimming.
void validaAgenda(const QString& nome)
{
    const QString n = nome.trimmed();
    if (n.isEmpty())
        throw zk::ValidationError(QStringLiteral("Nome inexistente."), QStringLiteral("NOME"));
    // Accented capitals are accepted as a first character here although they have no index letter
    // of their own in kLetrasAgenda.
    static const QString validos = kLetrasAgenda + QStringLiteral("ÁÂÉÊÍÚÔÓ");
    if (!validos.contains(n.at(0)))
        throw zk::ValidationError(QStringLiteral("O Primeiro caractere do nome é inválido"), QStringLiteral("NOME"));
}

// An empty result means either valid or not judged. "123.456" leaves 6 digits and gives no
// message, so this cannot stand in for a save check.
QString verificaCPF(const QString& valor)
{
    const QString v = Geral::soNumeros(valor);
    if (v.size() != 11)
        return {};
    return Geral::TestaCNPJCPF(v) ? QString() : QStringLiteral("CPF inválido");
}

QString verificaCNPJ(const QString& valor)
{
    const QString v = Geral::NormalizaCNPJ(valor);
    // A length of 11 is judged too, so a person's CPF can be typed in this box; a wrong one still
    // gets the CNPJ message.
    if (v.size() != 11 && v.size() != 14)
        return {};
    return Geral::TestaCNPJCPF(v) ? QString() : QStringLiteral("CNPJ inválido");
}

std::optional<QString> descricaoFuncao(zk::data::Connection& c, int idEmpresa, int codigo)
{
    return descricaoPorCodigo(
        c, QStringLiteral("SELECT DESCRICAO FROM EMPRESA_FUNCAO WHERE ID_EMPRESA = :E AND CODIGO = :C"), idEmpresa, codigo);
}

std::optional<QString> descricaoSetor(zk::data::Connection& c, int idEmpresa, int codigo)
{
    return descricaoPorCodigo(c, QStringLiteral("SELECT DESCRICAO FROM SETORES WHERE ID_EMPRESA = :E AND CODIGO = :C"),
                              idEmpresa, codigo);
}

// Looks at the whole table with no company filter, as haSetores does, so a row of any company is
// enough.
bool haFuncoes(zk::data::Connection& c)
{
    return !Sql::rows(c, QStringLiteral("SELECT FIRST 1 CODIGO FROM EMPRESA_FUNCAO")).empty();
}

bool haSetores(zk::data::Connection& c)
{
    return !Sql::rows(c, QStringLiteral("SELECT FIRST 1 CODIGO FROM SETORES")).empty();
}

std::optional<QString> nomeCidade(zk::data::Connection& c, int idCidade)
{
    return Enderecos::nomeCidade(c, idCidade);
}

bool operadoresVazios(zk::data::Connection& c)
{
    // The first 1 limits the result to one row and the second is the constant selected; only
    // whether a row comes back matters.
    return Sql::rows(c, QStringLiteral("SELECT FIRST 1 1 FROM OPERADORES")).empty();
}

PadroesEndereco padroesEndereco(zk::data::Connection& c, int idEmpresa, int idUsuario)
{
    const ParametrosUsuario p = ParametrosUsuario::le(c, idEmpresa, idUsuario);
    return { p.estadoPadrao(), p.cidadePadrao() };
}

// The inner joins leave out staff whose position or department code has no matching row. An empty
// setor or funcao adds no condition, otherwise the description must match as a whole.
QVector<LinhaFuncionario> listagemFuncionarios(zk::data::Connection& c, int idEmpresa, const QString& setor,
                                               const QString& funcao, bool porCargo)
{
    QString sql = QStringLiteral("SELECT DISTINCT F.CODIGO, F.NOME, S.DESCRICAO AS SETOR, EF.DESCRICAO AS FUNCAO "
                                 "FROM FUNCIONARIOS F "
                                 "JOIN EMPRESA_FUNCAO EF ON EF.CODIGO = F.CODIGO_FUNCAO "
                                 "JOIN SETORES S ON S.CODIGO = F.CODIGO_SETOR "
                                 "WHERE F.ID_EMPRESA = :E");
    // :E is put in the map once even though the optional conditions repeat it in the SQL; :S and
    // :F are added only together with the text that uses them.
    zk::data::Params p{{QStringLiteral("E"), idEmpresa}};
    if (!setor.isEmpty()) {
        sql += QStringLiteral(" AND S.ID_EMPRESA = :E AND S.DESCRICAO = :S");
        p.insert(QStringLiteral("S"), setor);
    }
    if (!funcao.isEmpty()) {
        sql += QStringLiteral(" AND EF.ID_EMPRESA = :E AND EF.DESCRICAO = :F");
        p.insert(QStringLiteral("F"), funcao);
    }
    // The numbers are positions in the SELECT list: 4 is the position, 3 the department and 2 the
    // name. Reordering the columns would change the sorting and the r.value() indexes below.
    sql += porCargo ? QStringLiteral(" ORDER BY 4, 2") : QStringLiteral(" ORDER BY 3, 2");
    QVector<LinhaFuncionario> out;
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        out.push_back({r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
                       r.value(3).toString().trimmed()});
    return out;
}

// The query has no ORDER BY, so callers must not rely on the order of the list.
QStringList descricoesSetores(zk::data::Connection& c, int idEmpresa)
{
    QStringList out;
    for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT DESCRICAO FROM SETORES WHERE ID_EMPRESA = :E"),
                                         {{QStringLiteral("E"), idEmpresa}}))
        out << r.value(0).toString().trimmed();
    return out;
}

QStringList descricoesFuncoes(zk::data::Connection& c, int idEmpresa)
{
    QStringList out;
    for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT DESCRICAO FROM EMPRESA_FUNCAO WHERE ID_EMPRESA = :E"),
                                         {{QStringLiteral("E"), idEmpresa}}))
        out << r.value(0).toString().trimmed();
    return out;
}

// Only the very first character counts, with no trimming: "ana" gives "A", while "Ágata", "3M" and
// " Ana" give an empty string.
QString letraDoTexto(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    const QChar l = texto.at(0).toUpper();
    return kLetrasAgenda.contains(l) ? QString(l) : QString();
}

Condicao condicaoLetra(const QString& coluna, const QString& letra)
{
    // A column name cannot be bound as a parameter and goes into the SQL text itself, so it has to
    // be checked as an identifier first. The letter is bound as :LETRA, and the caller must pass
    // on parametros together with sql.
    Sql::requireIdentifier(coluna);
    // WIN_PTBR ignores case and accents, so "A%" also finds Á and Â.
    return {QStringLiteral("%1 COLLATE WIN_PTBR LIKE :LETRA").arg(coluna),
            {{QStringLiteral("LETRA"), letra.left(1) + QLatin1Char('%')}}};
}

// One layout serves both listings by swapping two fields. With porCargo the position fills GRUPO
// and the department fills OUTRO, otherwise the reverse, and the column title, group heading and
// report title follow the same flag.
zk::report::PreparedReport relatorioFuncionarios(
    zk::data::Connection& c, int idEmpresa, const QString& setor, const QString& funcao, bool porCargo)
{
    const auto linhas = listagemFuncionarios(c, idEmpresa, setor, funcao, porCargo);
    auto tabela = std::make_shared<zk::report::MemoryTable>(QStringList {
        QStringLiteral("GRUPO"), QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("OUTRO") });
    // Values are appended by place, so their order must match the column names given to the
    // MemoryTable. The rows already arrive sorted by what becomes GRUPO.
    for (const auto& l : linhas)
        tabela->appendRow({ porCargo ? l.funcao : l.setor, l.codigo, l.nome, porCargo ? l.setor : l.funcao });
    const QVector<zk::report::ColunaLista> colunas
        = { { QStringLiteral("Código"), QStringLiteral("CODIGO"), 60, Qt::AlignRight },
              { QStringLiteral("Nome"), QStringLiteral("NOME") },
              { porCargo ? QStringLiteral("Departamento") : QStringLiteral("Cargo"), QStringLiteral("OUTRO") } };
    zk::report::OpcoesLista op;
    op.subtitulo = Geral::RetornaRazaoEmpresa(c, idEmpresa).texto().trimmed();
    op.textoTotal = QStringLiteral("Total Geral: ");
    op.campoGrupo = QStringLiteral("GRUPO");
    op.tituloGrupo = porCargo ? QStringLiteral("Cargo:") : QStringLiteral("Departamento:");
    op.textoTotalGrupo = QStringLiteral("Total: ");
    return zk::report::listaRegistros(porCargo ? QStringLiteral("LISTAGEM DE USUÁRIOS POR CARGO")
                                               : QStringLiteral("LISTAGEM DE USUÁRIOS POR DEPARTAMENTO"),
        tabela, colunas, op);
}

} // namespace EmpresaRegras
