/*
 * Holds the business routines that work on the caller's connection or open dataset, plus a CNPJ
 * lookup over HTTP. Several of the writing routines open and commit a transaction themselves,
 * while the contract deletions open none and the dataset routines work through the record the
 * caller has positioned. Values reach the SQL as bound parameters; table and column names, which
 * cannot be bound, are put into the text. The CNPJ lookup is layered: address, time limit and
 * token come from the installation settings, one function fetches and checks the raw answer, and
 * the others build on it.
 */
#include "core/GeralDominio.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/Instalacao.h"
#include "core/ServicosSql.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Transaction.h"
#include "platform/net/HttpClient.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace Sql = zk::data::Sql;
using namespace Geral::servicos;
using zk::data::Params;

namespace Geral {

// Saves an option under module and question: the UPDATE is tried first and the INSERT runs only
// when it touched no row. Both share one transaction and one parameter set, so they use the same
// cut key (30 and 100 characters) and the same value of at most 15. The result is always true; a
// failure can only show as an exception.
bool Grava_memorizador_prog(Connection& c, const QString& modulo, const QString& questao, const QString& opcao)
{
    const Params p{{QStringLiteral("M"), modulo.left(30)},
                   {QStringLiteral("Q"), questao.left(100)},
                   {QStringLiteral("O"), opcao.left(15)}};
    zk::data::Transaction t(c);
    if (Sql::execAffected(c, QStringLiteral("UPDATE MEMORIZADOR SET OPCAO = :O WHERE MODULO = :M AND QUESTAO = :Q"), p)
        == 0)
        Sql::exec(c,
            QStringLiteral("INSERT INTO MEMORIZADOR (ID_CODIGO, MODULO, QUESTAO, OPCAO) "
                           "VALUES (NEXT VALUE FOR CODIGO_MEMORIZADOR, :M, :Q, :O)"),
            p);
    t.commit();
    return true;
}

// Reads the option back in the type the caller names. "BOOLEAN" is true only for a stored "1", so
// a missing row reads as false. "INTEGER" gives 0 for a missing or null option but throws for text
// that is not a number, blank text included. Another type name gives an invalid QVariant. If a key
// has several rows, the one with the lowest ID_CODIGO counts.
QVariant Le_memorizador(Connection& c, const QString& modulo, const QString& questao, const QString& tipo)
{
    const QVariant v = Sql::value(c,
                                  QStringLiteral("SELECT FIRST 1 OPCAO FROM MEMORIZADOR WHERE MODULO = :M "
                                                 "AND QUESTAO = :Q ORDER BY ID_CODIGO"),
                                  {{QStringLiteral("M"), modulo}, {QStringLiteral("Q"), questao}});
    const QString opcao = v.isNull() ? QString() : v.toString().trimmed();
    if (tipo == QLatin1String("BOOLEAN"))
        return opcao == QLatin1String("1");
    if (tipo == QLatin1String("INTEGER")) {
        if (!v.isValid() || v.isNull())
            return 0;
        bool ok = false;
        const int n = opcao.toInt(&ok);
        if (!ok)
            throw zk::Error(QStringLiteral("'%1' não é um valor inteiro válido.").arg(opcao));
        return n;
    }
    return {};
}

namespace {
// Writes two fields per item, the name with _L and with _C: {"NOME", 110, 68} sets NOME_L = 110
// and NOME_C = 68. It calls neither edit() nor post(), so opening and saving the record stay with
// the caller.
void posicoes(zk::data::DataSet& ds, std::initializer_list<std::tuple<const char*, int, int>> itens)
{
    for (const auto& [item, l, c] : itens) {
        ds.setValue(QLatin1String(item) + QStringLiteral("_L"), l);
        ds.setValue(QLatin1String(item) + QStringLiteral("_C"), c);
    }
}
} // namespace

// Fills the default positions of a layout where dates are split into three items. The parts of one
// date share the _L value and differ in _C: DATA_NASC_D, _M and _A use 110 with 580, 616 and 646.
// Values already in these fields are overwritten.
void ValoresPadrao(zk::data::DataSet& ds)
{
    posicoes(ds, {{"NOME", 110, 68},         {"MAE", 164, 59},          {"DATA_NASC_D", 110, 580},
                  {"FUNCAO", 190, 77},       {"DATA_NASC_M", 110, 616}, {"SETOR", 190, 419},
                  {"DATA_NASC_A", 110, 646}, {"EMPRESA", 217, 85},      {"IDADE", 110, 710},
                  {"DATA_EXAME_D", 217, 660}, {"RG_CTPS", 135, 85},     {"DATA_EXAME_M", 217, 690},
                  {"NATURAL", 135, 352},     {"DATA_EXAME_A", 217, 720}, {"SEXO_M", 145, 667},
                  {"ADMISSIONAL", 240, 120}, {"SEXO_F", 145, 715},      {"PERIODICO", 240, 223},
                  {"MUDANCA", 240, 325},     {"RETORNO", 240, 470},     {"DEMISSIONAL", 240, 615}});
}

// The same scheme for a layout that places each date as a single item, such as DATA_NASC, so its
// item names differ from those in ValoresPadrao and the two sets are not interchangeable.
void ValoresPadraoAsoEspecifico4(zk::data::DataSet& ds)
{
    posicoes(ds, {{"NOME", 91, 170},          {"DATA_EXAME", 209, 441},    {"SEXO", 91, 533},
                  {"DATA_VALIDADE", 209, 568}, {"DATA_NASC", 91, 624},     {"RISCO", 252, 170},
                  {"DOCUMENTO", 128, 170},    {"EXAME_COMPL", 252, 429},   {"ESTADO_CIVIL", 126, 352},
                  {"MEDICO_EXAMINA", 347, 429}, {"SETOR", 165, 170},       {"EMPRESA", 387, 428},
                  {"FUNCAO", 165, 436},       {"OBS", 451, 170},           {"DESC_EXAME", 209, 170},
                  {"DATA_EXTENSO", 487, 170}});
    // A single number with no _L/_C pair, hence set outside the list.
    ds.setValue(QStringLiteral("ESPACO_2_VIAS"), 142);
}

namespace {
// Shared DELETE of the three routines below; the return value is the number of rows removed. The
// table and column names go straight into the SQL text, so they must stay literals chosen in this
// code and not come from input.
int apagaDoContrato(Connection& c, const QString& tabela, const QString& colContrato, const QString& colServico,
                    int idEmpresa, int idContrato, const QString& servico)
{
    QString sql = QStringLiteral("DELETE FROM %1 WHERE ID_EMPRESA = :E AND %2 = :C").arg(tabela, colContrato);
    Params p{{QStringLiteral("E"), idEmpresa}, {QStringLiteral("C"), idContrato}};
    // An empty service code leaves the filter out and the DELETE takes every row of the contract.
    // A caller that means one service must make sure the code is filled.
    if (!servico.isEmpty()) {
        sql += QStringLiteral(" AND %1 = :S").arg(colServico);
        p.insert(QStringLiteral("S"), servico);
    }
    return Sql::execAffected(c, sql, p);
}
} // namespace

// Removes the items of one service, or of the whole contract when codigoServico is empty. No
// transaction is opened here, which lets the caller group it with DeletaReceber and
// DeletaServicos.
int DeletaItens(Connection& c, int idEmpresa, int idContrato, const QString& codigoServico)
{
    return apagaDoContrato(c, QStringLiteral("CONTRATOS_SERV_ITENS"), QStringLiteral("ID_CONTRATO"),
                           QStringLiteral("ID_SERVICO"), idEmpresa, idContrato, codigoServico);
}

// Same rule for an empty service code as DeletaItens, but this table names its columns
// CODIGO_CONTRATO and CODIGO_SERVICO.
int DeletaReceber(Connection& c, int idEmpresa, int idContrato, const QString& codigoServico)
{
    return apagaDoContrato(c, QStringLiteral("RECEBER"), QStringLiteral("CODIGO_CONTRATO"),
                           QStringLiteral("CODIGO_SERVICO"), idEmpresa, idContrato, codigoServico);
}

// Always works on the whole contract. The service column may be empty only because the service
// code is empty too; with a code the SQL would lack a column name.
int DeletaServicos(Connection& c, int idEmpresa, int idContrato)
{
    return apagaDoContrato(c, QStringLiteral("CONTRATO_SERVICOS"), QStringLiteral("CODIGO_CONTRATO"), QString(),
                           idEmpresa, idContrato, QString());
}

// True means that no row uses the value, so a caller may go on with, say, a deletion; false means
// it is in use. The search stops at the first row found. Cliente and Empresa narrow it to the
// selected client or company, and for another scope the whole table is searched. SQL's = does not
// match null, so a null value counts as unused.
bool Integridade(Connection& c, const QVariant& valor, const QString& coluna, const QString& tabela,
                 EscopoIntegridade escopo, int idClienteSel, int idEmpresaSel)
{
    // Names cannot be bound as parameters, so both are checked before they enter the SQL text.
    Sql::requireIdentifier(coluna);
    Sql::requireIdentifier(tabela);
    QString sql = QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = :V").arg(tabela, coluna);
    Params p{{QStringLiteral("V"), valor}};
    if (escopo == EscopoIntegridade::Cliente) {
        sql += QStringLiteral(" AND ID_CLIENTE = :S");
        p.insert(QStringLiteral("S"), idClienteSel);
    } else if (escopo == EscopoIntegridade::Empresa) {
        sql += QStringLiteral(" AND ID_EMPRESA = :S");
        p.insert(QStringLiteral("S"), idEmpresaSel);
    }
    return !Sql::value(c, sql, p).isValid();
}

namespace {
// Sets both columns and posts the current record. Since post() saves the whole record, other
// changes pending in it are saved as well.
void atribui(zk::data::DataSet& q, const QString& colFuncao, const QString& colSetor, const QVariant& funcao,
             const QVariant& setor)
{
    // A record already being edited or inserted keeps its state; calling edit() then could disturb
    // an insert in progress.
    if (q.state() != zk::data::DataSet::State::Edit && q.state() != zk::data::DataSet::State::Insert)
        q.edit();
    q.setValue(colFuncao, funcao);
    q.setValue(colSetor, setor);
    q.post();
}
} // namespace

// Function and sector go together: without a function (zero or less) both columns become null,
// even if a sector code was given.
void AtribuiFuncaoSetorAdmissao(zk::data::DataSet& q, int codigoFuncao, int codigoSetor)
{
    const QVariant nulo(QMetaType::fromType<int>());
    if (codigoFuncao <= 0)
        atribui(q, QStringLiteral("CODIGO_FUNCAO_ADMISSAO"), QStringLiteral("CODIGO_SETOR_ADMISSAO"), nulo, nulo);
    else
        atribui(q, QStringLiteral("CODIGO_FUNCAO_ADMISSAO"), QStringLiteral("CODIGO_SETOR_ADMISSAO"), codigoFuncao,
                codigoSetor);
}

// Unlike the admission version, the codes are written as given, with no change of zero into null.
void AtribuiFuncaoSetorEmpregado(zk::data::DataSet& q, int codigoFuncao, int codigoSetor)
{
    atribui(q, QStringLiteral("CODIGO_FUNCAO"), QStringLiteral("CODIGO_SETOR"), codigoFuncao, codigoSetor);
}

bool SetorDesativado(Connection& c, int idCliente, int codigoSetor)
{
    return inteiro(c, QStringLiteral("SELECT DESATIVADO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S"),
                   {{QStringLiteral("C"), idCliente}, {QStringLiteral("S"), codigoSetor}})
           > 0;
}

bool ClienteIsIndAlimento(Connection& c, int idCliente)
{
    return inteiro(c, QStringLiteral("SELECT INDUSTRIA_ALIMENTICIA FROM CLIENTE WHERE ID_CLIENTE = :C"),
                   {{QStringLiteral("C"), idCliente}})
           > 0;
}

// Counts current workers only: rows with DEMITIDO filled are left out. With 10 employees in a
// sector, 3 of them dismissed, this gives 7 while QtdEmpregadoSetor gives 10.
int CalcQtdTrabSetor(Connection& c, int idCliente, int codigoSetor)
{
    return inteiro(c, QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO_SETOR = :S "
                                     "AND DEMITIDO IS NULL"),
                   {{QStringLiteral("C"), idCliente}, {QStringLiteral("S"), codigoSetor}});
}

// Dismissed employees count too, so zero means that no employee record at all refers to the
// function.
int QtdEmpregadoFuncao(Connection& c, int idCliente, int codigoFuncao)
{
    return inteiro(c, QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO_FUNCAO = :F"),
                   {{QStringLiteral("C"), idCliente}, {QStringLiteral("F"), codigoFuncao}});
}

int QtdEmpregadoSetor(Connection& c, int idCliente, int codigoSetor)
{
    return inteiro(c, QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO_SETOR = :S"),
                   {{QStringLiteral("C"), idCliente}, {QStringLiteral("S"), codigoSetor}});
}

// Adds an exam to a record unless the pair of record and exam is already there. An existing row is
// left untouched, its date and responsible included, and the result is then false.
bool IncluiExameComplementar_porcodigo(
    Connection& c, int idFicha, const QString& codigoExame, const QDateTime& marcacao, std::optional<int> idResponsavel)
{
    zk::data::Transaction t(c);
    const int n = Sql::execAffected(c,
        QStringLiteral("MERGE INTO FICHA_MEDICA_EXAMES e USING RDB$DATABASE r "
                       "ON e.ID_FICHA = :F AND e.ID_EXAME = :X "
                       "WHEN NOT MATCHED THEN INSERT (ID_FICHA, ID_EXAME, PADRAO, DATA_MARCACAO, ID_RESPONSAVEL) "
                       "VALUES (:F, :X, 'N', :D, :R)"),
        { { QStringLiteral("F"), idFicha }, { QStringLiteral("X"), codigoExame },
            { QStringLiteral("D"), marcacao.isValid() ? marcacao : QDateTime::currentDateTime() },
            { QStringLiteral("R"), idResponsavel ? QVariant(*idResponsavel) : QVariant(QMetaType::fromType<int>()) } });
    t.commit();
    return n > 0;
}

// The text is cut to 60 characters. False means that no record has this idFicha.
bool Grava_Exame_Ocupacional_Referencia(Connection& c, int idFicha, const QString& texto)
{
    zk::data::Transaction t(c);
    const int n = Sql::execAffected(c,
        QStringLiteral("UPDATE FICHA_MEDICA SET EXAME_OCUPACIONAL_REFERENCIA = :T WHERE ID_FICHA = :F"),
        { { QStringLiteral("T"), texto.left(60) }, { QStringLiteral("F"), idFicha } });
    t.commit();
    return n > 0;
}

// Copies the coordinating doctor of the company's SUPERVISOR user to the parameter rows of its
// other users. Without such a user nothing is changed; with several, the lowest ID_USUARIO is
// taken.
void LancaMedicoCoordenadorTodosUsuarios(const Sessao& s)
{
    Connection& c = s.conexao();
    const Params emp { { QStringLiteral("E"), s.IdEmpresaSel } };
    const auto sup = linha(c,
        QStringLiteral("SELECT FIRST 1 ID_USUARIO FROM OPERADORES WHERE ID_EMPRESA = :E AND NOME = 'SUPERVISOR' "
                       "ORDER BY ID_USUARIO"),
        emp);
    if (sup) {
        // The supervisor's coordinator; none (null) when his row names none.
        const int coordenador = ParametrosUsuario::le(c, s.IdEmpresaSel, sup->value(0).toInt()).MEDICO_COORDENADOR();
        zk::data::Transaction t(c);
        // Existing choices of the other users are overwritten, with null if the supervisor has no
        // coordinator. IS DISTINCT FROM also reaches rows whose ID_USUARIO is null, which <> would
        // skip.
        Sql::exec(c,
            QStringLiteral("UPDATE PARAMETROS SET MEDICO_COORDENADOR = :M WHERE ID_EMPRESA = :E "
                           "AND ID_USUARIO IS DISTINCT FROM :U"),
            { { QStringLiteral("M"), coordenador ? QVariant(coordenador) : QVariant() },
                { QStringLiteral("E"), s.IdEmpresaSel }, { QStringLiteral("U"), sup->value(0) } });
        t.commit();
    }
}

// Gives the client's PPRA_RESPONSAVEL to the sectors that have none; sectors with a responsible
// keep theirs. It returns false without writing unless the client is active, has COORDENACAO_TIPO
// 1 and names a responsible. True means the update ran, not that a sector changed.
bool LancaResponsavelSetor(Connection& c, int idCliente)
{
    const QString resp = texto(c,
                               QStringLiteral("SELECT PPRA_RESPONSAVEL FROM CLIENTE WHERE ID_CLIENTE = :C "
                                              "AND ATIVO = 'S' AND COORDENACAO_TIPO = 1"),
                               {{QStringLiteral("C"), idCliente}})
                             .trimmed();
    if (resp.isEmpty())
        return false;
    Geral::Aguarde(QStringLiteral("Atualizando Setores..."));
    try {
        zk::data::Transaction t(c);
        Sql::exec(c,
                  QStringLiteral("UPDATE CLIENTE_SETOR SET RESPONSAVEL = :R WHERE ID_CLIENTE = :C "
                                 "AND (RESPONSAVEL IS NULL OR RESPONSAVEL = '')"),
                  {{QStringLiteral("R"), resp.left(80)}, {QStringLiteral("C"), idCliente}});
        t.commit();
    } catch (...) {
        // The waiting message must be cleared on failure as well, before the exception goes on to
        // the caller.
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    return true;
}

// Replaces the two client variables throughout the document, which is changed in place. An unknown
// client gives an empty record, so the name becomes empty and the address keeps just its fixed
// punctuation.
void SubstituiVariaveisVelmora(Connection& c, int idCliente, QTextDocument& documento)
{
    const auto cli = linha(c, QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, CEP, CIDADE, ESTADO FROM CLIENTE "
                                             "WHERE ID_CLIENTE = :C"),
                           {{QStringLiteral("C"), idCliente}});
    const QSqlRecord r = cli ? *cli : QSqlRecord();
    // The postal code is cut by position, five characters and then three: 12345678 becomes
    // 12345-678.
    const QString cep = textoDe(r.value(QStringLiteral("CEP")));
    const QString estado = textoDe(r.value(QStringLiteral("ESTADO"))).toUpper();
    const QString endereco = textoDe(r.value(QStringLiteral("ENDERECO"))) + QStringLiteral(", CEP:") + cep.left(5)
                             + u'-' + cep.mid(5, 3) + QStringLiteral(", ")
                             + RetornaNomeCidade(c, inteiroDe(r.value(QStringLiteral("CIDADE"))), estado).trimmed()
                             + u'-' + estado.trimmed();
    const std::pair<QString, QString> variaveis[] = {
        {QStringLiteral("<<<CLIENTE>>>"), textoDe(r.value(QStringLiteral("RAZAO_SOCIAL")))},
        {QStringLiteral("<<<ENDERECO_CLI>>>"), endereco}};
    for (const auto& [nome, valor] : variaveis) {
        QTextCursor cur(&documento);
        // find() selects the next match and insertText() replaces that selection, leaving the
        // cursor after the new text. The search therefore moves forward, and a value that
        // contained its own variable could not cause an endless loop.
        while (!(cur = documento.find(nome, cur)).isNull())
            cur.insertText(valor); // keeps the character format of the variable
    }
}

// The final slash is guaranteed because the caller appends the path directly to this text.
QString EnderecoConsultaCNPJ()
{
    QString base = Instalacao::valor(QStringLiteral("EnderecoConsultaCNPJ"), QStringLiteral("https://api.cnpja.com/"));
    if (!base.endsWith(u'/'))
        base += u'/';
    return base;
}

int TempoLimiteConsultaCNPJ()
{
    return Instalacao::valorInt(QStringLiteral("TempoLimiteConsultaCNPJ"), 20000);
}

// Fetches the raw JSON answer for a CNPJ. No value means that the number was empty, the request
// failed or the body was not valid JSON; callers cannot tell these apart, and only a failed
// request is logged. The token is sent as the whole Authorization header, with no scheme word
// added. Check digits are not tested here, so a caller that wants this should use Cgc first.
std::optional<QByteArray> RespostaConsultaCNPJ_JA(const QString& cnpj, const QString& token)
{
    // Only the CNPJ's own characters reach the address.
    const QString numero = Geral::NormalizaCNPJ(cnpj);
    // Text without a single letter or digit ends here, before a request is made.
    if (numero.isEmpty())
        return std::nullopt;
    zk::net::HttpClient http;
    const zk::net::HttpResult r =
        http.get(EnderecoConsultaCNPJ() + QStringLiteral("office/") + numero + QStringLiteral("?maxAge=1"),
                 {{QByteArrayLiteral("Authorization"), token.toUtf8()}}, TempoLimiteConsultaCNPJ());
    if (!r.ok()) {
        qWarning().noquote() << "CNPJ lookup failed:" << r.status << r.errorText;
        return std::nullopt;
    }
    QJsonParseError erro;
    // The parse is only a check; the bytes are returned as received, so they can be stored or
    // parsed again.
    const QJsonDocument doc = QJsonDocument::fromJson(r.body, &erro);
    if (erro.error != QJsonParseError::NoError || doc.isNull())
        return std::nullopt;
    return r.body;
}

// Takes the token from the installation settings. If none is set, the request still goes out with
// an empty one.
std::optional<QByteArray> RespostaConsultaCNPJ_JA(const QString& cnpj)
{
    return RespostaConsultaCNPJ_JA(cnpj, Instalacao::valor(QStringLiteral("TokenConsultaCNPJ"), QString()));
}

// Parsed form of the answer. RespostaConsultaCNPJ_JA has already accepted the text, so the second
// parse needs no error check, and a document that is not an object must be an array.
std::optional<QJsonValue> ConsultaCNPJ_JA(const QString& cnpj, const QString& token)
{
    const std::optional<QByteArray> texto = RespostaConsultaCNPJ_JA(cnpj, token);
    if (!texto)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(*texto);
    if (doc.isObject())
        return QJsonValue(doc.object());
    return QJsonValue(doc.array());
}

std::optional<QJsonValue> ConsultaCNPJ_JA(const QString& cnpj)
{
    return ConsultaCNPJ_JA(cnpj, Instalacao::valor(QStringLiteral("TokenConsultaCNPJ"), QString()));
}

} // namespace Geral
