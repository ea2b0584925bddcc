/*
 * Saves a dismissed employee's row and prepares the values its form starts from. The column list
 * of colunasGravadas drives the load, the comparison with the loaded values, the INSERT and the
 * UPDATE, so these steps cover the same columns. An alteration begins with carrega, whose result
 * has to come back to salva as Contexto::carregado; an inclusion begins with novoDemitido. salva
 * checks and normalises the values first, and only then opens the transaction in which it writes.
 */
#include "registry/employees/DemAlt.h"

#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace DemAlt {

namespace {

const QString kTituloErro = QStringLiteral("Erro");

QString textoDe(const QVariantMap& v, const QString& campo)
{
    return v.value(campo).toString().trimmed();
}

// A missing key gives an invalid QVariant, which also counts as null, so absent, null and zero
// codes all become 0 and fail the same "<= 0" checks.
int inteiroDe(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

QVariantMap chave(int idCliente, int codigo)
{
    return { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("CODIGO"), codigo } };
}

// Never returns, so valida stops at the first check that fails and reports only that one.
[[noreturn]] void recusa(const QString& mensagem, const QString& campo)
{
    throw zk::ValidationError(mensagem, campo, {}, kTituloErro);
}

// Turns only blank strings into a typed null, so the column receives NULL instead of ''. Numbers,
// dates and values that are already invalid pass unchanged.
QVariant nuloSeVazio(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    return v;
}

} // namespace

const QStringList kRecusaMudancaRiscos = {
    QStringLiteral("Você está para alterar a função e/ou o setor deste"),
    QStringLiteral("empregado. Esta operação não pode ser efetuada pois"),
    QStringLiteral("já existe uma ficha médica (A.S.O) deste empregado cadastrada"),
    QStringLiteral("com o tipo de exame (MUDANÇA DE RISCOS OCUPACIONAIS)"),
    QStringLiteral("Dessa forma, qualquer tipo de alteração do setor ou da"),
    QStringLiteral("função deste empregado deve ser feito através do exame"),
    QStringLiteral("clínico: MUDANÇA DE RISCOS OCUPACIONAIS."),
    QString(),
    QStringLiteral("Você pode também, anotar os dados da(s) ficha(s) médica(s)"),
    QStringLiteral("existente(s), eliminá-las e assim alterar o setor e/ou a"),
    QStringLiteral("função em referência do empregado. Não se esqueça de,"),
    QStringLiteral("após este processo, recadastrar a(s) ficha(s) médica(s)"),
    QStringLiteral("correspondentes"),
};
const QString kErroGravacao = QStringLiteral("Ocorreram erros. Consulte o administrador do sistema");
const QString kEdicaoPendente = QStringLiteral("Edição pendende. Grave ou Cancele a edição");
const QString kListaVazia = QStringLiteral("Arquivo vazio. Acesso a evolução da ficha médica impossível");
const QString kMesmoDoCadastro = QStringLiteral("o mesmo do cadastro");

QString textoRecusaMudancaRiscos()
{
    return kRecusaMudancaRiscos.join(QLatin1Char('\n'));
}

QString tituloAba(Modo m)
{
    return m == Modo::Inclusao ? QStringLiteral("Inclusão") : QStringLiteral("Alteração");
}

QString titulo(Modo m)
{
    return m == Modo::Inclusao ? QStringLiteral("Empregados Demitidos - I N C L U S Ã O")
                               : QStringLiteral("Empregados Demitidos - A L T E R A Ç Ã O");
}

// Each name serves as column, as bind name and as key of the form's map, so a column added here
// joins the load, the comparison and both writes at once. ID_CLIENTE and CODIGO stay out because
// salva adds them as the key.
const QStringList& colunasGravadas()
{
    static const QStringList c = { QStringLiteral("NOME"), QStringLiteral("CODIGO_FUNCAO"),
        QStringLiteral("CODIGO_SETOR"), QStringLiteral("CODIGO_FUNCAO_ADMISSAO"),
        QStringLiteral("CODIGO_SETOR_ADMISSAO"), QStringLiteral("DATA_NASCIMENTO"), QStringLiteral("SEXO"),
        QStringLiteral("CPF"), QStringLiteral("NIT"), QStringLiteral("DATA_ADMISSAO"), QStringLiteral("DATA_DEMISSAO"),
        QStringLiteral("DEMITIDO"), QStringLiteral("ESTADO_CIVIL"), QStringLiteral("ESCOLARIDADE"),
        QStringLiteral("RG"), QStringLiteral("RG_ORGAO_EXPEDIDOR"), QStringLiteral("RG_ESTADO"), QStringLiteral("CTPS"),
        QStringLiteral("CTPS_SERIE"), QStringLiteral("CTPS_ESTADO"), QStringLiteral("GFIP"), QStringLiteral("BR_PDH"),
        QStringLiteral("REVESAMENTO"), QStringLiteral("MAE"), QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"),
        QStringLiteral("CEP"), QStringLiteral("CIDADE"), QStringLiteral("ESTADO"), QStringLiteral("NATURAL_CIDADE"),
        QStringLiteral("NATURAL_ESTADO"), QStringLiteral("TELEFONE"), QStringLiteral("CODIGO_ESPECIAL"),
        QStringLiteral("NR_PASTA"), QStringLiteral("ID_CLIENTE_PPP"), QStringLiteral("NOME_CLIENTE"),
        QStringLiteral("FOTO") };
    return c;
}

bool dataDemissaoEditavel(Modo m, const QString& ficha)
{
    return m == Modo::Inclusao || ficha.trimmed() == QStringLiteral("Não");
}

Empregados::ChecagemCampo checaCPF(const QString& cpf)
{
    const QString d = Geral::soNumeros(cpf);
    // An empty result means no objection.
    if (d.isEmpty() || d == QStringLiteral("99999999999"))
        return {};
    // A number of any other length is as wrong as one with bad check digits.
    const bool valido = (d.size() == 11 || d.size() >= 14) && Geral::TestaCNPJCPF(d);
    if (valido)
        return {};
    return { QStringLiteral("CPF inválido"), true };
}

// Reads the map as the form gives it, before salva trims anything, hence the trimming inside
// textoDe.
void valida(const QVariantMap& v)
{
    if (textoDe(v, QStringLiteral("NOME")).isEmpty())
        recusa(QStringLiteral("Favor informar o Nome do Empregado"), QStringLiteral("NOME"));
    if (inteiroDe(v.value(QStringLiteral("CODIGO_FUNCAO"))) <= 0)
        recusa(QStringLiteral("Função não informada."), QStringLiteral("CODIGO_FUNCAO"));
    if (inteiroDe(v.value(QStringLiteral("CODIGO_SETOR"))) <= 0)
        recusa(QStringLiteral("Setor não informado."), QStringLiteral("CODIGO_SETOR"));
    // The value may be a QDateTime or a plain date; both are reduced to the date before the
    // comparison.
    const QVariant n = v.value(QStringLiteral("DATA_NASCIMENTO"));
    const QDate nascimento = n.typeId() == QMetaType::QDateTime ? n.toDateTime().date() : n.toDate();
    // 30/12/1899 itself is refused; the next day is the first one accepted.
    if (!nascimento.isValid() || nascimento <= QDate(1899, 12, 30))
        recusa(QStringLiteral("Data de Nascimento inexistente ou inválida."), QStringLiteral("DATA_NASCIMENTO"));
    const QString sexo = textoDe(v, QStringLiteral("SEXO"));
    // Only the exact capitals M and F pass. This refusal names no field to focus.
    if (sexo != QStringLiteral("M") && sexo != QStringLiteral("F"))
        recusa(QStringLiteral("Sexo não informado."), QString());
}

// salva passes the former function and sector, so what blocks a change is a record holding the
// pair being left, not the new one.
int fichasMudancaRiscos(Connection& c, int codigo, int funcao, int setor)
{
    return inteiroDe(Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E AND ID_FUNCAO = :F "
                       "AND ID_SETOR = :S AND TIPO_EXAME = '2'"),
        { { QStringLiteral("E"), codigo }, { QStringLiteral("F"), funcao }, { QStringLiteral("S"), setor } }));
}

Resultado salva(Connection& c, QVariantMap v, const Contexto& ctx)
{
    valida(v);
    const bool inclusao = ctx.modo == Modo::Inclusao;
    const int funcao = inteiroDe(v.value(QStringLiteral("CODIGO_FUNCAO")));
    const int setor = inteiroDe(v.value(QStringLiteral("CODIGO_SETOR")));
    int codigo = inclusao ? 0 : inteiroDe(v.value(QStringLiteral("CODIGO")));
    // One differing half is enough: from function 5, sector 3 to function 5, sector 4 counts as a
    // change. An inclusion has no former pair and never counts.
    const bool mudaPar = !inclusao && (funcao != ctx.funcaoAntiga || setor != ctx.setorAntigo);
    // Runs before the transaction opens, so a refusal here has written nothing.
    if (mudaPar && fichasMudancaRiscos(c, codigo, ctx.funcaoAntiga, ctx.setorAntigo) > 0)
        throw zk::ValidationError(textoRecusaMudancaRiscos(), QString(), {}, kTituloErro);

    // Stored as digits only, as the masks show them.
    for (const QString& campo : { QStringLiteral("CPF"), QStringLiteral("CEP") })
        v.insert(campo, nuloSeVazio(Geral::soNumeros(textoDe(v, campo))));
    // Blank text becomes NULL and other text is trimmed. A column missing from the map has no
    // string type, is skipped here and is bound as an invalid value further down.
    for (const QString& campo : colunasGravadas())
        if (v.value(campo).typeId() == QMetaType::QString)
            v.insert(campo, nuloSeVazio(v.value(campo).toString().trimmed()));
    // Whatever admission pair the map brought is overwritten, in both modes.
    v.insert(QStringLiteral("CODIGO_FUNCAO_ADMISSAO"), funcao);
    v.insert(QStringLiteral("CODIGO_SETOR_ADMISSAO"), setor);
    // An alteration writes DEMITIDO as the map brings it; only an inclusion forces it.
    if (inclusao)
        v.insert(QStringLiteral("DEMITIDO"), QStringLiteral("S"));

    Resultado r;
    zk::data::Transaction t(c);
    if (!inclusao) {
        // Tests for the key and not for a value, since a column loaded as NULL is legitimate.
        // Without this check an incomplete snapshot would reach the comparison.
        for (const QString& campo : colunasGravadas())
            if (!ctx.carregado.contains(campo))
                throw zk::Error(QStringLiteral("Alteração do empregado sem os valores carregados."), campo);
        // Done inside the transaction and before the first write, so another desk's change stops
        // the save before any record is moved.
        zk::data::requireUnchanged(
            c, QStringLiteral("EMPREGADO"), chave(ctx.idClienteSel, codigo), ctx.carregado, colunasGravadas());
    }
    if (inclusao)
        codigo = int(Sql::nextId(c, QStringLiteral("CODIGO_EMPREGADO")));
    // Moves the records holding the former pair to the new one, so they still match the employee's
    // row. The count stays 0 when the pair did not change.
    if (mudaPar)
        r.fichasMovidas = Sql::execAffected(c,
            QStringLiteral("UPDATE FICHA_MEDICA SET ID_FUNCAO = :NF, ID_SETOR = :NS WHERE ID_EMPREGADO = :E "
                           "AND ID_FUNCAO = :F AND ID_SETOR = :S"),
            { { QStringLiteral("NF"), funcao }, { QStringLiteral("NS"), setor }, { QStringLiteral("E"), codigo },
                { QStringLiteral("F"), ctx.funcaoAntiga }, { QStringLiteral("S"), ctx.setorAntigo } });
    // An empty text or the first item of the box means the employee's own client and is stored as
    // NULL. So is a name for which the look-up gives no positive code.
    const QString ppp = ctx.clientePPP.trimmed();
    if (ppp.isEmpty() || ppp == kMesmoDoCadastro)
        v.insert(QStringLiteral("ID_CLIENTE_PPP"), QVariant(QMetaType(QMetaType::Int)));
    else {
        const int id = Geral::RetornaCodigoCliente(c, ppp).inteiro();
        v.insert(QStringLiteral("ID_CLIENTE_PPP"), id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::Int)));
    }

    Params p;
    for (const QString& campo : colunasGravadas())
        p.insert(campo, v.value(campo));
    // The client comes from the context, not from the map, so an ID_CLIENTE among the form's
    // values has no effect.
    p.insert(QStringLiteral("ID_CLIENTE"), ctx.idClienteSel);
    p.insert(QStringLiteral("CODIGO"), codigo);
    if (inclusao) {
        // Builds "(ID_CLIENTE, CODIGO, NOME, ...) VALUES (:ID_CLIENTE, :CODIGO, :NOME, ...)". Only
        // the fixed names enter the text; the values are bound.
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
        // arg replaces both occurrences of %1, so NOME gives "NOME = :NOME".
        for (const QString& n : colunasGravadas())
            sets << QStringLiteral("%1 = :%1").arg(n);
        // Zero rows means the employee is gone from this client; the exception leaves before the
        // commit, so the moved records go back too.
        if (Sql::execAffected(c,
                QStringLiteral("UPDATE EMPREGADO SET %1 WHERE ID_CLIENTE = :ID_CLIENTE AND CODIGO = :CODIGO")
                    .arg(sets.join(QStringLiteral(", "))),
                p)
            != 1)
            throw zk::DbError(QStringLiteral("O empregado não existe mais neste cliente."), QString());
    }
    t.commit();
    r.codigo = codigo;
    return r;
}

// The search starts at index 1 so that a client's name can never match the fixed first item. With
// the items "o mesmo do cadastro", "Alfa", "Beta", the name "Beta" gives 2; a name not in the list
// gives 0.
int itemPPP(Connection& c, const QStringList& itens, const QVariant& idClientePPP)
{
    const int id = inteiroDe(idClientePPP);
    if (id <= 0)
        return 0;
    const QString nome = Sql::value(
        c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), id } })
                             .toString()
                             .trimmed();
    const int i = nome.isEmpty() ? -1 : int(itens.indexOf(nome, 1));
    return i > 0 ? i : 0;
}

QVariantMap carrega(Connection& c, int idCliente, int codigo)
{
    return zk::data::loadRow(c, QStringLiteral("EMPREGADO"), chave(idCliente, codigo), colunasGravadas());
}

// Stores nothing: the code is drawn only when salva inserts the row.
QVariantMap novoDemitido(Connection& c, int idCliente, int idEmpresa, int idUsuario, const QDateTime& agora)
{
    QVariantMap v;
    // Every column gets a key, even if null, so the form finds the full set as it does after
    // carrega.
    for (const QString& campo : colunasGravadas())
        v.insert(campo, QVariant());
    const auto padroes = Empregados::padroesNovoRegistro(c, idEmpresa, idUsuario);
    v.insert(QStringLiteral("ID_CLIENTE"), idCliente);
    // The registry's default city fills both the address and the birthplace; the state below does
    // the same.
    if (padroes.cidade > 0) {
        v.insert(QStringLiteral("CIDADE"), padroes.cidade);
        v.insert(QStringLiteral("NATURAL_CIDADE"), padroes.cidade);
    }
    if (!padroes.estado.isEmpty()) {
        v.insert(QStringLiteral("ESTADO"), padroes.estado);
        v.insert(QStringLiteral("NATURAL_ESTADO"), padroes.estado);
    }
    v.insert(QStringLiteral("DEMITIDO"), QStringLiteral("S"));
    v.insert(QStringLiteral("DATA_DEMISSAO"), agora);
    return v;
}

} // namespace DemAlt
