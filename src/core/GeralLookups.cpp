/*
 * Answers one-row lookups, mostly a code to its description or a name to its code, and reopens
 * list data sets in a new order. Each database lookup hands a table, a column and a condition to
 * the helpers txt, num or linha, which differ in how they report a missing value: empty text,
 * zero, or a Geral::Linha that also carries the whole row. Values travel as bound parameters,
 * while table names, columns and conditions are joined into the SQL, so they have to be fixed in
 * code or checked first, as ordemVerificada does for sort orders. Exam types and risk groups are
 * translated from tables in memory instead. Nothing here writes to the database or keeps state
 * between calls, apart from constant tables.
 */
#include "core/GeralLookups.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/GeralDocumentos.h"
#include "core/ServicosSql.h"
#include "core/Variantes.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

using zk::data::Connection;
using zk::data::Params;
namespace Sql = zk::data::Sql;

namespace {

// Has to match the ":K" written in the conditions and the name under which um binds its value;
// changing one without the others leaves a parameter without a value.
const QString k = QStringLiteral("K");

// Exact comparison of a text column with a bound value: the database's
// default collation ignores case and accents, so the binary one is named.
// The cast keeps a value longer than the column from failing the statement.
QString exato(const QString& coluna, const QString& parametro)
{
    // With "NOME" and "K" this gives NOME COLLATE WIN1252 = CAST(:K AS VARCHAR(2000) CHARACTER SET
    // WIN1252) COLLATE WIN1252. The parameter is passed without its colon, which the pattern adds.
    return QStringLiteral("%1 COLLATE WIN1252 = CAST(:%2 AS VARCHAR(2000) CHARACTER SET WIN1252) COLLATE WIN1252").arg(coluna, parametro);
}

// Reads one column of one row. The condition comes last in the statement, so a caller may append
// an ORDER BY to it. Without one, FIRST 1 takes whichever matching row the database delivers
// first, so duplicates have no defined winner.
QVariant coluna(Connection& c, const QString& tabela, const QString& col, const QString& onde, const Params& p)
{
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3").arg(col, tabela, onde), p);
}

// A NULL becomes an empty string, so the caller cannot tell a NULL column from one that holds
// empty text. Lookups whose callers need that difference use linha.
QString txt(Connection& c, const QString& tabela, const QString& col, const QString& onde, const Params& p)
{
    const QVariant v = coluna(c, tabela, col, onde, p);
    return v.isNull() ? QString() : v.toString();
}

// Zero stands for NULL, and toInt also gives zero for a value that is not a number. The result
// therefore identifies a row only in tables whose keys do not use zero.
int num(Connection& c, const QString& tabela, const QString& col, const QString& onde, const Params& p)
{
    const QVariant v = coluna(c, tabela, col, onde, p);
    return v.isNull() ? 0 : v.toInt();
}

// Fetches every column of the row, so the caller can read further fields without a second query.
// Because the statement is a SELECT *, col must be the plain name of a column of the table and not
// an SQL expression: it is looked up in the fetched record, not in the statement.
Geral::Linha linha(Connection& c, const QString& tabela, const QString& col, const QString& onde, const Params& p)
{
    Geral::Linha l;
    auto rs = Sql::rows(c, QStringLiteral("SELECT FIRST 1 * FROM %1 WHERE %2").arg(tabela, onde), p);
    // Without a matching row the Linha keeps its default contents, and that is how a caller
    // recognises that nothing was found.
    if (!rs.empty()) {
        l.registro = rs.front();
        l.valor = l.registro.value(col);
    }
    return l;
}

// Parameters for conditions with a single value, written ":K".
Params um(const QVariant& v)
{
    return {{k, v}};
}

// Parameters for conditions with two values: the first argument is bound to ":A" and the second to
// ":B". By convention here A is the owner or main key and B the code or text searched within it,
// so swapping the arguments searches the wrong columns without any error.
Params dois(const QVariant& a, const QVariant& b)
{
    return {{QStringLiteral("A"), a}, {QStringLiteral("B"), b}};
}

} // namespace

namespace Geral {

// Gives the whole client row with the name as its value; RazaoSocialCliente reads the same name as
// plain text when the rest of the row is not needed.
Linha RetornaRazaoCliente(Connection& c, int idCliente)
{
    return linha(c, QStringLiteral("CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ID_CLIENTE = :K"),
                 um(idCliente));
}

QString RazaoSocialCliente(Connection& c, int idCliente)
{
    return txt(
        c, QStringLiteral("CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ID_CLIENTE = :K"), um(idCliente));
}

// Unlike the other searches by name this one is tolerant of case: both sides are put in upper case
// and compared under WIN_PTBR instead of the binary collation of exato. "São José" is bound as
// "SÃO JOSÉ" and finds a client stored as "são josé".
Linha RetornaCodigoCliente(Connection& c, const QString& razaoSocial)
{
    // The locale is named so that the upper-casing does not depend on the settings of the machine.
    // The cast does the same work as in exato: a name longer than the column finds nothing instead
    // of failing the statement.
    return linha(c, QStringLiteral("CLIENTE"), QStringLiteral("ID_CLIENTE"),
                 QStringLiteral("UPPER(RAZAO_SOCIAL) COLLATE WIN_PTBR = CAST(:K AS VARCHAR(2000) CHARACTER SET WIN1252) COLLATE WIN_PTBR"),
                 um(QLocale(QLocale::Portuguese, QLocale::Brazil).toUpper(razaoSocial)));
}

Linha RetornaRazaoEmpresa(Connection& c, int idEmpresa)
{
    return linha(c, QStringLiteral("CLINICA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ID_EMPRESA = :K"),
                 um(idEmpresa));
}

// The condition needs both numbers, because a sector's CODIGO is looked up within its client and
// the same code may belong to another client's sector.
QString RetornaDescSetor(Connection& c, int idCliente, int codigoSetor)
{
    return txt(c, QStringLiteral("CLIENTE_SETOR"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_CLIENTE = :A AND CODIGO = :B"), dois(idCliente, codigoSetor));
}

// The reverse of RetornaDescSetor. The comparison is exact, so "Solda" does not find a sector
// stored as "SOLDA" and the result is then 0.
int RetornaCodSetor(Connection& c, int idCliente, const QString& descricao)
{
    return num(c, QStringLiteral("CLIENTE_SETOR"), QStringLiteral("CODIGO"),
               QStringLiteral("ID_CLIENTE = :A AND ") + exato(QStringLiteral("DESCRICAO"), QStringLiteral("B")),
               dois(idCliente, descricao));
}

QString RetornaRespSetor(Connection& c, int idCliente, int codigoSetor)
{
    return txt(c, QStringLiteral("CLIENTE_SETOR"), QStringLiteral("RESPONSAVEL"),
               QStringLiteral("ID_CLIENTE = :A AND CODIGO = :B"), dois(idCliente, codigoSetor));
}

QString RetornaDescFuncao(Connection& c, int idCliente, int codigoFuncao)
{
    return txt(c, QStringLiteral("CLIENTE_FUNCAO"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_CLIENTE = :A AND CODIGO = :B"), dois(idCliente, codigoFuncao));
}

Linha RetornaCodFuncao(Connection& c, int idCliente, const QString& descricao)
{
    return linha(c, QStringLiteral("CLIENTE_FUNCAO"), QStringLiteral("CODIGO"),
                 QStringLiteral("ID_CLIENTE = :A AND ") + exato(QStringLiteral("DESCRICAO"), QStringLiteral("B")),
                 dois(idCliente, descricao));
}

QString RetornaNomeCidade(Connection& c, int idCidade, const QString& estado)
{
    // Zero or a negative code means that no city was chosen, so the database is not asked.
    if (idCidade <= 0)
        return {};
    // A record saved without its state still names its city: the code alone
    // is the key.
    if (estado.trimmed().isEmpty())
        return txt(
            c, QStringLiteral("CIDADES"), QStringLiteral("NOME"), QStringLiteral("ID_CIDADE = :K"), um(idCidade));
    // With a state given, both must match: a right city code with the wrong state gives an empty
    // name. The state is trimmed only for the test above; here it is compared as it was passed.
    return txt(c, QStringLiteral("CIDADES"), QStringLiteral("NOME"),
               QStringLiteral("ID_CIDADE = :A AND ") + exato(QStringLiteral("ESTADO"), QStringLiteral("B")),
               dois(idCidade, estado));
}

QString RetornaDescSetorEconomico(Connection& c, const QString& codigo)
{
    return txt(c, QStringLiteral("SETOR_ECONOMICO"), QStringLiteral("DESCRICAO_SETOR"),
               exato(QStringLiteral("CODIGO_SETOR_ECONOMICO"), k), um(codigo));
}

int RetornaCodHolding(Connection& c, const QString& descricao)
{
    return num(c, QStringLiteral("HOLDINGS"), QStringLiteral("ID_HOLDING"), exato(QStringLiteral("DESCRICAO"), k),
               um(descricao));
}

QString RetornaDescHolding(Connection& c, int idHolding)
{
    return txt(c, QStringLiteral("HOLDINGS"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_HOLDING = :K"),
               um(idHolding));
}

int RetornaCodRepresentante(Connection& c, const QString& razaoSocial)
{
    return num(c, QStringLiteral("REPRESENTANTE"), QStringLiteral("ID_REPRESENTANTE"),
               exato(QStringLiteral("RAZAO_SOCIAL"), k), um(razaoSocial));
}

// The partner company is searched by the client it is attached to, ID_CLIENTE, and not by a key of
// its own.
Linha RetornaDescCliParceira(Connection& c, int idCliente)
{
    return linha(c, QStringLiteral("CLIENTE_PARCEIRA"), QStringLiteral("RAZAO_SOCIAL"),
                 QStringLiteral("ID_CLIENTE = :K"), um(idCliente));
}

// The number is matched against ID_CLIENTE of CLIENTE_AVULSO, a different table from the CLIENTE
// that RazaoSocialCliente reads, so the two kinds of client number are not interchangeable.
QString RetornaNomeClienteAvulso(Connection& c, int idClienteAvulso)
{
    return txt(c, QStringLiteral("CLIENTE_AVULSO"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ID_CLIENTE = :K"),
               um(idClienteAvulso));
}

// Outer spaces are dropped on both sides, in SQL for the stored name and in Qt for the argument,
// so " ACME " finds "ACME". Case, accents and inner spaces still have to agree.
Linha RetornaCodigoClienteAvulso(Connection& c, const QString& razaoSocial)
{
    return linha(c, QStringLiteral("CLIENTE_AVULSO"), QStringLiteral("ID_CLIENTE"),
                 QStringLiteral("TRIM(RAZAO_SOCIAL) COLLATE WIN1252 = CAST(:K AS VARCHAR(2000) CHARACTER SET WIN1252) COLLATE WIN1252"),
                 um(razaoSocial.trimmed()));
}

// The unnamed int takes no part in the search; CODIGO alone selects the row. The same holds for
// RetornaCodExameCompl, which goes from the description back to the code.
QString RetornaDescExameCompl(Connection& c, int, const QString& codigo)
{
    return txt(c, QStringLiteral("TIPO_EXAME"), QStringLiteral("DESCRICAO"), exato(QStringLiteral("CODIGO"), k),
               um(codigo));
}

QString RetornaCodExameCompl(Connection& c, int, const QString& descricao)
{
    return txt(c, QStringLiteral("TIPO_EXAME"), QStringLiteral("CODIGO"), exato(QStringLiteral("DESCRICAO"), k),
               um(descricao));
}

// Works in two steps: the exam's own code leads to its table 27 code, and that code leads to the
// official description. The first step reads the exam as registered under ID_EMPRESA 1, whichever
// company the caller works for.
QString RetornaDescExameESocial(Connection& c, const QString& codigoExame)
{
    const QString proc = txt(c, QStringLiteral("TIPO_EXAME"), QStringLiteral("CODIGO_ESOCIAL_TABELA_27"),
                             QStringLiteral("ID_EMPRESA = 1 AND ") + exato(QStringLiteral("CODIGO"), k),
                             um(codigoExame));
    // An exam that is not found, or that has no table 27 code, ends here with an empty text and no
    // second query.
    if (proc.isEmpty())
        return {};
    return txt(c, QStringLiteral("ES_TABELA_27_PROC_DIAG"), QStringLiteral("DESCRICAO"),
               exato(QStringLiteral("CODIGO"), k), um(proc));
}

QString RetornaDescCategoriaExame(Connection& c, int idCategoria)
{
    return txt(c, QStringLiteral("CATEGORIA_EXAME"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_CATEGORIA_EXAME = :K"), um(idCategoria));
}

int RetornaCodCategoriaExame(Connection& c, const QString& descricao)
{
    return num(c, QStringLiteral("CATEGORIA_EXAME"), QStringLiteral("ID_CATEGORIA_EXAME"),
               exato(QStringLiteral("DESCRICAO"), k), um(descricao));
}

// Agents are numbered within a company, so this lookup, RetornaCodeSocial and RetornaGrupoeSocial
// all need the company as well. They read three columns of the same AGENTE row, with one query
// each.
QString RetornaDescAgente(Connection& c, int idEmpresa, int idAgente)
{
    return txt(c, QStringLiteral("AGENTE"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_EMPRESA = :A AND ID_AGENTE = :B"), dois(idEmpresa, idAgente));
}

QString RetornaCodeSocial(Connection& c, int idEmpresa, int idAgente)
{
    return txt(c, QStringLiteral("AGENTE"), QStringLiteral("CODIGO_ESOCIAL"),
               QStringLiteral("ID_EMPRESA = :A AND ID_AGENTE = :B"), dois(idEmpresa, idAgente));
}

QString RetornaGrupoeSocial(Connection& c, int idEmpresa, int idAgente)
{
    return txt(c, QStringLiteral("AGENTE"), QStringLiteral("GRUPO_ESOCIAL"),
               QStringLiteral("ID_EMPRESA = :A AND ID_AGENTE = :B"), dois(idEmpresa, idAgente));
}

QString RetornaDescInstTrab(Connection& c, int id)
{
    return txt(c, QStringLiteral("PPRA_INSTRUMENTO_TRABALHO"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_INSTRUMENTO = :K"), um(id));
}

QString RetornaDescInstMedicao(Connection& c, int id)
{
    return txt(c, QStringLiteral("PPRA_INSTRUMENTO_MEDICAO"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_INSTRUMENTO = :K"), um(id));
}

QString RetornaDescMedidasControle(Connection& c, int id)
{
    return txt(c, QStringLiteral("PPRA_MEDIDAS_DE_CONTROLE"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_MEDIDA = :K"), um(id));
}

QString RetornaDescFonteGeradora(Connection& c, int id)
{
    return txt(c, QStringLiteral("PPRA_FONTE_GERADORA"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_FONTE_GERADORA = :K"), um(id));
}

QString RetornaDescEPI(Connection& c, int id)
{
    return txt(c, QStringLiteral("EPI"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_EPI = :K"), um(id));
}

QString RetornaDescEPC(Connection& c, int id)
{
    return txt(c, QStringLiteral("EPC"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_EPC = :K"), um(id));
}

QString RetornaDescVacina(Connection& c, int id)
{
    return txt(c, QStringLiteral("VACINAS"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_VACINA = :K"), um(id));
}

QString RetornaDescCID10(Connection& c, const QString& codigo)
{
    return txt(c, QStringLiteral("CID10"), QStringLiteral("DESCRICAO"), exato(QStringLiteral("CODIGO"), k),
               um(codigo));
}

QString RetornaDescCategoriaRiscoPadrao(Connection& c, int id)
{
    return txt(c, QStringLiteral("RISCOS_PADRAO_CATEGORIA"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_CATEGORIA_RISCO_PADRAO = :K"), um(id));
}

QString RetornaDescPerigo(Connection& c, int id)
{
    return txt(c, QStringLiteral("PGR_TAB_PERIGOS"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_CODIGO = :K"),
               um(id));
}

QString RetornaDescAnexos(Connection& c, int idEmpresa, int idInformacao)
{
    return txt(c, QStringLiteral("INFORMACOES_ADICIONAIS"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_EMPRESA = :A AND ID_INFORMACOES = :B"), dois(idEmpresa, idInformacao));
}

// The number is searched together with its type, so an introduction is found only when ID_TIPO
// also agrees exactly, case included.
QString RetornaDescIntroducao(Connection& c, int idIntroducao, const QString& tipo)
{
    return txt(c, QStringLiteral("INTRODUCAO"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_CODIGO = :A AND ") + exato(QStringLiteral("ID_TIPO"), QStringLiteral("B")),
               dois(idIntroducao, tipo));
}

QString RetornaNomeMedico(Connection& c, int idMedico)
{
    return txt(c, QStringLiteral("MEDICO"), QStringLiteral("NOME"), QStringLiteral("ID_MEDICO = :K"), um(idMedico));
}

// Two physicians may share a name, so the ORDER BY added to the condition makes the lowest
// ID_MEDICO win: with ids 12 and 7 the answer is 7 on every call.
int RetornaIdMedico(Connection& c, const QString& nome)
{
    return num(c, QStringLiteral("MEDICO"), QStringLiteral("ID_MEDICO"),
               exato(QStringLiteral("NOME"), k) + QStringLiteral(" ORDER BY ID_MEDICO"), um(nome));
}

// Another name for RetornaIdMedico, kept as a plain call so that both give the same physician.
int RetornaCodigoMedico(Connection& c, const QString& nome)
{
    return RetornaIdMedico(c, nome);
}

// Uses the same order as RetornaIdMedico, so for a shared name the CRM belongs to the physician
// whose id that method returns. Change the order in both or in neither.
QString RetornaCRM(Connection& c, const QString& nome)
{
    return txt(c, QStringLiteral("MEDICO"), QStringLiteral("CRM"),
               exato(QStringLiteral("NOME"), k) + QStringLiteral(" ORDER BY ID_MEDICO"), um(nome));
}

Linha RetornaNomeResponsavel(Connection& c, int idResponsavel)
{
    return linha(c, QStringLiteral("RESPONSAVEIS"), QStringLiteral("NOME"), QStringLiteral("ID_RESPONSAVEL = :K"),
                 um(idResponsavel));
}

// The number returned is ID_RESPONSAVEL, the one RetornaNomeResponsavel takes.
int RetornaCodigoClinicaResponsavel(Connection& c, const QString& nome)
{
    return num(c, QStringLiteral("RESPONSAVEIS"), QStringLiteral("ID_RESPONSAVEL"), exato(QStringLiteral("NOME"), k),
               um(nome));
}

QString RetornaNomeUsuario(Connection& c, int idUsuario)
{
    return txt(c, QStringLiteral("OPERADORES"), QStringLiteral("NOME"), QStringLiteral("ID_USUARIO = :K"),
               um(idUsuario));
}

// Reads the same name as RetornaNomeUsuario, but only when the operator belongs to the given
// company; an operator of another company gives an empty text.
QString RetornaDescUsuario(Connection& c, int idEmpresa, int idUsuario)
{
    return txt(c, QStringLiteral("OPERADORES"), QStringLiteral("NOME"),
               QStringLiteral("ID_EMPRESA = :A AND ID_USUARIO = :B"), dois(idEmpresa, idUsuario));
}

int RetornaCodUsuario(Connection& c, int idEmpresa, const QString& nome)
{
    return num(c, QStringLiteral("OPERADORES"), QStringLiteral("ID_USUARIO"),
               QStringLiteral("ID_EMPRESA = :A AND ") + exato(QStringLiteral("NOME"), QStringLiteral("B")),
               dois(idEmpresa, nome));
}

// Returns a Linha rather than a number, as do the lookups of accounts, cost centres and histories
// below, so the caller can tell a missing record from a code of 0 and read its other columns.
Linha RetornaCodFornecedor(Connection& c, int idEmpresa, const QString& razaoSocial)
{
    return linha(c, QStringLiteral("FORNECEDORES"), QStringLiteral("ID_FORNEC"),
                 QStringLiteral("ID_EMPRESA = :A AND ") + exato(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("B")),
                 dois(idEmpresa, razaoSocial));
}

Linha RetornaCodConta(Connection& c, int idEmpresa, const QString& descricao)
{
    return linha(c, QStringLiteral("CONTAS"), QStringLiteral("ID_CONTA"),
                 QStringLiteral("ID_EMPRESA = :A AND ") + exato(QStringLiteral("DESCRICAO"), QStringLiteral("B")),
                 dois(idEmpresa, descricao));
}

Linha RetornaCodCentroCusto(Connection& c, int idEmpresa, const QString& descricao)
{
    return linha(c, QStringLiteral("CENTRO_CUSTOS"), QStringLiteral("CODIGO"),
                 QStringLiteral("ID_EMPRESA = :A AND ") + exato(QStringLiteral("DESCRICAO"), QStringLiteral("B")),
                 dois(idEmpresa, descricao));
}

Linha RetornaCodHistorico(Connection& c, int idEmpresa, const QString& descricao)
{
    return linha(c, QStringLiteral("HISTORICOS"), QStringLiteral("ID_HISTORICO"),
                 QStringLiteral("ID_EMPRESA = :A AND ") + exato(QStringLiteral("DESCRICAO"), QStringLiteral("B")),
                 dois(idEmpresa, descricao));
}

Linha RetornaDescHistorico(Connection& c, int idEmpresa, int idHistorico)
{
    return linha(c, QStringLiteral("HISTORICOS"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("ID_EMPRESA = :A AND ID_HISTORICO = :B"), dois(idEmpresa, idHistorico));
}

// A service's text code is searched within the company and compared exactly; the same code in
// another company is not considered.
QString RetornaDescServico(Connection& c, int idEmpresaSel, const QString& codigo)
{
    return txt(c, QStringLiteral("SERVICOS"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_EMPRESA = :A AND ") + exato(QStringLiteral("CODIGO"), QStringLiteral("B")),
               dois(idEmpresaSel, codigo));
}

Linha RetornaCodConvenio(Connection& c, int idEmpresa, const QString& razaoSocial)
{
    return linha(c, QStringLiteral("CONVENIOS"), QStringLiteral("ID_CONVENIO"),
                 QStringLiteral("ID_EMPRESA = :A AND ") + exato(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("B")),
                 dois(idEmpresa, razaoSocial));
}

Linha RetornaRazaoConvenio(Connection& c, int idEmpresa, int idConvenio)
{
    return linha(c, QStringLiteral("CONVENIOS"), QStringLiteral("RAZAO_SOCIAL"),
                 QStringLiteral("ID_EMPRESA = :A AND ID_CONVENIO = :B"), dois(idEmpresa, idConvenio));
}

int RetornaCodPaciente(Connection& c, const QString& nomePaciente)
{
    return num(c, QStringLiteral("CONVENIOS_PACIENTE"), QStringLiteral("ID_PACIENTE"),
               exato(QStringLiteral("NOME_PACIENTE"), k), um(nomePaciente));
}

QString RetornaNomePaciente(Connection& c, int idPaciente)
{
    return txt(c, QStringLiteral("CONVENIOS_PACIENTE"), QStringLiteral("NOME_PACIENTE"),
               QStringLiteral("ID_PACIENTE = :K"), um(idPaciente));
}

QString RetornaDescExameAMB92(Connection& c, int idAmb92)
{
    return txt(c, QStringLiteral("AMB92"), QStringLiteral("PROCEDIMENTO"), QStringLiteral("ID_AMB92 = :K"),
               um(idAmb92));
}

QString RetornaCodProcedimentoAMB92(Connection& c, int idAmb92)
{
    return txt(c, QStringLiteral("AMB92"), QStringLiteral("CODIGO"), QStringLiteral("ID_AMB92 = :K"), um(idAmb92));
}

// Searches by the procedure text, while RetornaCodExameProcedimentoAMB92 searches by the procedure
// code. Both return the internal ID_AMB92, which RetornaCodProcedimentoAMB92 turns back into the
// code.
int RetornaCodExameAMB92(Connection& c, const QString& procedimento)
{
    return num(c, QStringLiteral("AMB92"), QStringLiteral("ID_AMB92"), exato(QStringLiteral("PROCEDIMENTO"), k),
               um(procedimento));
}

QString RetornaDescProcedimentoAMB92(Connection& c, const QString& codigo)
{
    return txt(c, QStringLiteral("AMB92"), QStringLiteral("PROCEDIMENTO"), exato(QStringLiteral("CODIGO"), k),
               um(codigo));
}

int RetornaCodExameProcedimentoAMB92(Connection& c, const QString& codigo)
{
    return num(c, QStringLiteral("AMB92"), QStringLiteral("ID_AMB92"), exato(QStringLiteral("CODIGO"), k),
               um(codigo));
}

// The keys are one-character texts, digits as well as capital letters, so the type is passed as
// text and not as a number. An unknown type, or a letter in lower case, gives an empty string.
QString RetornaDescExame(const QString& tipoExame)
{
    static const QHash<QString, QString> tabela = {
        {QStringLiteral("0"), QStringLiteral("ADMISSIONAL")},
        {QStringLiteral("1"), QStringLiteral("PERIÓDICO")},
        {QStringLiteral("2"), QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS")},
        {QStringLiteral("3"), QStringLiteral("RETORNO AO TRABALHO")},
        {QStringLiteral("4"), QStringLiteral("DEMISSIONAL")},
        {QStringLiteral("5"), QStringLiteral("AVALIAÇÃO CLÍNICA")},
        {QStringLiteral("6"), QStringLiteral("ESPORÁDICOS")},
        {QStringLiteral("7"), QStringLiteral("ATESTADO APTIDÃO FÍSICA")},
        {QStringLiteral("8"), QStringLiteral("HOMOLOGAÇÃO")},
        {QStringLiteral("9"), QStringLiteral("PNE")},
        {QStringLiteral("A"), QStringLiteral("ASSESSORIA")},
        {QStringLiteral("R"), QStringLiteral("EXAME REPETIDO")},
        {QStringLiteral("P"), QStringLiteral("ANÁLISE PRELIMINAR DE RISCOS")},
    };
    return tabela.value(tipoExame);
}

bool GrupoAcidenteSemMecanico()
{
    return Variantes::instalacao().ativa(V::GrupoAcidenteSemMecanico);
}

// Takes the wording from the installation's setting; the overload below receives it as an
// argument, so its result depends on nothing but its arguments.
QString RetornaDescRisco(const QString& grupoRisco)
{
    return RetornaDescRisco(grupoRisco, GrupoAcidenteSemMecanico());
}

QString RetornaDescRisco(const QString& grupoRisco, bool grupoAcidenteSemMecanico)
{
    static const QHash<QString, QString> tabela = {
        {QStringLiteral("F"), QStringLiteral("FÍSICO")},
        {QStringLiteral("Q"), QStringLiteral("QUÍMICO")},
        {QStringLiteral("B"), QStringLiteral("BIOLÓGICO")},
        {QStringLiteral("E"), QStringLiteral("ERGONÔMICO")},
        {QStringLiteral("T"), QStringLiteral("ASSOCIAÇÃO DE FATORES DE RISCO")},
        {QStringLiteral("S"), QStringLiteral("PENOSOS")},
        {QStringLiteral("R"), QStringLiteral("PERICULOSOS")},
        {QStringLiteral("U"), QStringLiteral("OUTROS FATORES DE RISCO")},
        {QStringLiteral("Z"), QStringLiteral("AUSÊNCIA DE FATORES DE RISCO")},
    };
    // Group X stays out of the table because its text depends on the flag: "ACIDENTE" when it is
    // set, "MECÂNICO/ACIDENTE" when it is not. The table is static and built once, so it can hold
    // only texts that are the same on every call.
    if (grupoRisco == QLatin1String("X"))
        return grupoAcidenteSemMecanico ? QStringLiteral("ACIDENTE") : QStringLiteral("MECÂNICO/ACIDENTE");
    return tabela.value(grupoRisco);
}

// Turns the enum into the table name joined into the SQL by reabre. Since callers choose an
// enumerator and not a text, only the tables listed here can be opened. A new enumerator needs its
// case here, or it gives an empty name.
QString nomeTabela(TabelaCliente t)
{
    switch (t) {
    case TabelaCliente::CLIENTE_SETOR: return QStringLiteral("CLIENTE_SETOR");
    case TabelaCliente::CLIENTE_FUNCAO: return QStringLiteral("CLIENTE_FUNCAO");
    case TabelaCliente::CENTRO_CUSTOS_CLIENTE: return QStringLiteral("CENTRO_CUSTOS_CLIENTE");
    case TabelaCliente::EMPREGADO: return QStringLiteral("EMPREGADO");
    case TabelaCliente::CLIENTE_AVULSO: return QStringLiteral("CLIENTE_AVULSO");
    }
    return {};
}

QString nomeTabela(TabelaEmpresa t)
{
    switch (t) {
    case TabelaEmpresa::CONTAS: return QStringLiteral("CONTAS");
    case TabelaEmpresa::HISTORICOS: return QStringLiteral("HISTORICOS");
    case TabelaEmpresa::CENTRO_CUSTOS: return QStringLiteral("CENTRO_CUSTOS");
    case TabelaEmpresa::FORNECEDORES: return QStringLiteral("FORNECEDORES");
    case TabelaEmpresa::TIPO_EXAME: return QStringLiteral("TIPO_EXAME");
    case TabelaEmpresa::AGENTE: return QStringLiteral("AGENTE");
    case TabelaEmpresa::SERVICOS: return QStringLiteral("SERVICOS");
    case TabelaEmpresa::CONVENIOS: return QStringLiteral("CONVENIOS");
    case TabelaEmpresa::OPERADORES: return QStringLiteral("OPERADORES");
    case TabelaEmpresa::INFORMACOES_ADICIONAIS: return QStringLiteral("INFORMACOES_ADICIONAIS");
    }
    return {};
}

namespace {

// "DESCRICAO, CODIGO DESC" -> the same clause, every column checked against
// the table's columns in the database.
QString ordemVerificada(Connection& c, const QString& tabela, const QString& ordem)
{
    // The names come from Firebird's system table, where they are padded with blanks and, unless
    // created in quotes, stored in upper case. That is why they are trimmed here and the requested
    // names are put in upper case below.
    QSet<QString> colunas;
    for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                                           "WHERE RDB$RELATION_NAME = :T"),
                                         {{QStringLiteral("T"), tabela}}))
        colunas.insert(r.value(0).toString().trimmed());
    QStringList partes;
    static const QRegularExpression espaco(QStringLiteral("\\s+"));
    // Empty parts are skipped, so an empty order passes without error and gives an empty clause,
    // which reabre takes as no sorting. A part made of blanks alone is not skipped here and is
    // rejected below.
    for (const QString& item : ordem.split(u',', Qt::SkipEmptyParts)) {
        const QStringList p = item.trimmed().toUpper().split(espaco, Qt::SkipEmptyParts);
        // Each part must be a column of the table, alone or followed by ASC or DESC. "NOME DESC"
        // passes if NOME exists; "UPPER(NOME)", "1" and "NOME DESC NULLS LAST" throw. This check
        // is what allows the order, a free text, to be joined into the statement, so it must not
        // be loosened without another barrier.
        if (p.isEmpty() || p.size() > 2 || !colunas.contains(p[0])
            || (p.size() == 2 && p[1] != QLatin1String("DESC") && p[1] != QLatin1String("ASC")))
            throw zk::Error(QStringLiteral("Ordem inválida."), tabela + QStringLiteral(": ") + ordem);
        // Rebuilt from the checked words instead of copying the input: "descricao ,  codigo
        // desc" becomes "DESCRICAO, CODIGO DESC".
        partes << p.join(u' ');
    }
    return partes.join(QStringLiteral(", "));
}

void reabre(zk::data::DataSet& q, Connection& c, const QString& tabela, const QString& ordem,
            const QString& filtro, const QVariant& valor)
{
    // Comes before the data set is touched: an invalid order throws here and leaves q open with
    // its former rows and statement.
    const QString por = ordemVerificada(c, tabela, ordem);
    QString sql = QStringLiteral("SELECT * FROM ") + tabela;
    QVariantMap params;
    // The filter column is joined into the text and comes only from the two callers below; its
    // value is bound. An empty column name means that the rows are not filtered.
    if (!filtro.isEmpty()) {
        sql += QStringLiteral(" WHERE %1 = :FILTRO").arg(filtro);
        params.insert(QStringLiteral("FILTRO"), valor);
    }
    if (!por.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + por;
    // The data set is closed before its statement and parameters are replaced, and reopening runs
    // the new query, so the caller must not count on the former current row.
    q.close();
    q.setSql(sql);
    q.setParams(params);
    q.open();
}

} // namespace

void MudaOrdem(Connection& c, zk::data::DataSet& q, TabelaCliente tabela, const QString& ordem, bool filtraCliente,
               int idClienteSel)
{
    // Without the filter the column name is empty, the rows of every client are listed and
    // idClienteSel is ignored. With it the statement ends, for example, in WHERE ID_CLIENTE =
    // :FILTRO ORDER BY DESCRICAO.
    reabre(q, c, nomeTabela(tabela), ordem, filtraCliente ? QStringLiteral("ID_CLIENTE") : QString(),
           idClienteSel);
}

void MudaOrdemEmpresa(Connection& c, zk::data::DataSet& q, TabelaEmpresa tabela, const QString& ordem, bool filtraEmpresa,
                      int idEmpresaSel)
{
    // The same path as MudaOrdem, with the company as owner of the rows.
    reabre(q, c, nomeTabela(tabela), ordem, filtraEmpresa ? QStringLiteral("ID_EMPRESA") : QString(),
           idEmpresaSel);
}

void ConfCliente(ClienteSelecionado& cliente)
{
    cliente.recarrega();
}

} // namespace Geral

namespace Geral2 {

// Cost centres of a client, kept apart from the company's own CENTRO_CUSTOS that
// Geral::RetornaCodCentroCusto searches.
QString RetornaDescCentroCustoCliente(Connection& c, int idCliente, int codigo)
{
    return txt(c, QStringLiteral("CENTRO_CUSTOS_CLIENTE"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_CLIENTE = :A AND CODIGO = :B"), dois(idCliente, codigo));
}

int RetornaCodCentroCustoCliente(Connection& c, int idCliente, const QString& descricao)
{
    return num(c, QStringLiteral("CENTRO_CUSTOS_CLIENTE"), QStringLiteral("CODIGO"),
               QStringLiteral("ID_CLIENTE = :A AND ") + exato(QStringLiteral("DESCRICAO"), QStringLiteral("B")),
               dois(idCliente, descricao));
}

// Code and description come from a single read, so they belong to the same row. The code is the
// one found in the table, not a copy of the argument.
TRetCodExameEsocial RetornaCodTabela27(Connection& c, const QString& codigo)
{
    const Geral::Linha l = linha(c, QStringLiteral("ES_TABELA_27_PROC_DIAG"), QStringLiteral("CODIGO"),
                                 exato(QStringLiteral("CODIGO"), k), um(codigo));
    // The values fill the result by position, code first and description second, so the order of
    // the members of TRetCodExameEsocial matters here.
    return {l.texto(), l.campo(QStringLiteral("DESCRICAO")).toString()};
}

Geral::Linha RetornaDescGrupoeSocial(Connection& c, int idGrupo)
{
    return linha(c, QStringLiteral("GRUPO_ESOCIAL"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("ID_GRUPO_ESOCIAL = :K"), um(idGrupo));
}

} // namespace Geral2
