/*
 * Prepares the data of the four-copy ASO authorisation and maintains its standing remark.
 * ProcessaAutorizacaoClinico merges the record's context, the chosen accredited client and the
 * general parameters into one row whose columns are those of camposAso4Vias. The remark is read
 * and written through the same parameters row, so a saved text appears on the next authorisation
 * built. The remaining functions answer report variables and choose a report model by city.
 */
#include "printing/AutorizacaoClinico.h"

#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "medical_record/TiposFicha.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;

namespace ImpressaoFicha {

// The id is the second sort key, so clients with the same name keep a steady order; the id is also
// what ProcessaAutorizacaoClinico expects back.
QVector<Credenciado> credenciados(zk::data::Connection& c)
{
    QVector<Credenciado> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' AND COORDENACAO_TIPO = 2 "
                            "ORDER BY RAZAO_SOCIAL, ID_CLIENTE")))
        l.push_back({ r.value(0).toInt(), r.value(1).toString().trimmed() });
    return l;
}

// These names are the keys ProcessaAutorizacaoClinico writes to, so a renamed field must change in
// both places.
const QStringList& camposAso4Vias()
{
    static const QStringList c = { QStringLiteral("Nome"), QStringLiteral("NomeFuncao"), QStringLiteral("NomeSetor"),
        QStringLiteral("Credenciado"), QStringLiteral("CredenciadoEndereco"), QStringLiteral("CredenciadoFone"),
        QStringLiteral("CredenciadoCidade"), QStringLiteral("CredenciadoEstado"), QStringLiteral("MensagemAso"),
        QStringLiteral("OBS_ASO"), QStringLiteral("ExamesComplementares1"), QStringLiteral("ExamesComplementares2"),
        QStringLiteral("ExamesComplementares3"), QStringLiteral("NomeCli"), QStringLiteral("DataNascimento"),
        QStringLiteral("EstadoCivil"), QStringLiteral("Documento"), QStringLiteral("DataConsulta"),
        QStringLiteral("TipoExameClinico"), QStringLiteral("Obs"), QStringLiteral("DataProxPeriodico") };
    return c;
}

// The text held in the editor wins over the stored exam type, so a choice made on screen shows at
// once.
QString tipoExameFicha(const Contexto& ctx)
{
    if (!ctx.editor.tipoExameFicha.isEmpty())
        return ctx.editor.tipoExameFicha;
    return Geral::RetornaDescExame(texto(ctx.ficha, QStringLiteral("TIPO_EXAME")));
}

namespace {

QString estadoCivilAutorizacao(const QString& codigo)
{
    static const char* const nomes[]
        = { "SOLTEIRO(A)", "CASADO(A)", "VIÚVO(A)", "SEPARADO(A)", "DIVORCIADO(A)", "UNIÃO ESTÁVEL" };
    const int n = codigo.trimmed().toInt();
    // The length test turns away forms such as "01", which toInt would accept. A code outside 1 to
    // 6 prints nothing, whereas AsoTexto::estadoCivil prints NAO INFORMADO.
    return codigo.trimmed().size() == 1 && n >= 1 && n <= 6 ? QString::fromUtf8(nomes[n - 1]) : QString();
}

// RG with its issuer, else the CPF as the editor shows it, else the CTPS.
QString documentoAutorizacao(const Linha& e)
{
    const QString rg = texto(e, QStringLiteral("RG"));
    if (!rg.isEmpty())
        return QStringLiteral("RG: ")
            + Geral::JuntaPartes(rg, { { QStringLiteral(" "), texto(e, QStringLiteral("RG_ORGAO_EXPEDIDOR")) } });
    // Reduced to digits before the test, so a CPF field holding only mask punctuation counts as
    // empty and the CTPS is tried next.
    const QString cpf = Geral::soNumeros(texto(e, QStringLiteral("CPF")));
    if (!cpf.isEmpty())
        return QStringLiteral("CPF: ") + Geral::formataCPF(cpf);
    const QString ctps = texto(e, QStringLiteral("CTPS"));
    // Number 123, series 001 and state SP give "CTPS: 123 S-001-SP".
    if (!ctps.isEmpty())
        return QStringLiteral("CTPS: ") + ctps + QStringLiteral(" S-") + texto(e, QStringLiteral("CTPS_SERIE"))
            + QLatin1Char('-') + texto(e, QStringLiteral("CTPS_ESTADO"));
    return {};
}

} // namespace

// Returns a single print row. Values that cannot be determined stay null in it and do not stop the
// authorisation.
Linha ProcessaAutorizacaoClinico(
    zk::data::Connection& c, const Contexto& ctx, int idCredenciado, bool ocultarDataConsulta)
{
    Linha r;
    // Each column is created as null first, so the row has the full set of fields even when a
    // branch below is skipped.
    for (const QString& f : camposAso4Vias())
        r.insert(f, QVariant());
    const Linha& e = ctx.empregado;
    r[QStringLiteral("Nome")] = texto(e, QStringLiteral("NOME"));
    r[QStringLiteral("NomeFuncao")] = texto(ctx.funcao, QStringLiteral("DESCRICAO"));
    r[QStringLiteral("NomeSetor")] = texto(ctx.setor, QStringLiteral("DESCRICAO"));

    // The accredited clinic by its id: two clients of one name never swap addresses.
    const std::vector<QSqlRecord> cli = idCredenciado > 0
        ? Sql::rows(c,
            QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, TELEFONE, CIDADE, ESTADO FROM CLIENTE "
                           "WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), idCredenciado } })
        : std::vector<QSqlRecord> {};
    // With no clinic chosen, or an id that finds no row, the five Credenciado fields stay null.
    if (!cli.empty()) {
        const QSqlRecord& k = cli.front();
        const QString estado = k.value(QStringLiteral("ESTADO")).toString().trimmed();
        r[QStringLiteral("Credenciado")] = k.value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed();
        r[QStringLiteral("CredenciadoEndereco")] = k.value(QStringLiteral("ENDERECO")).toString().trimmed()
            + QStringLiteral(" - ") + k.value(QStringLiteral("BAIRRO")).toString().trimmed();
        r[QStringLiteral("CredenciadoFone")] = k.value(QStringLiteral("TELEFONE")).toString().trimmed();
        // CIDADE holds a code here, which is turned into a name with the help of the state.
        r[QStringLiteral("CredenciadoCidade")]
            = Geral::RetornaNomeCidade(c, k.value(QStringLiteral("CIDADE")).toInt(), estado);
        r[QStringLiteral("CredenciadoEstado")] = estado;
    }
    if (const ParametrosGerais g = ParametrosGerais::le(c); g.existe()) {
        r[QStringLiteral("MensagemAso")] = g.ASO_MENSAGEM().trimmed();
        r[QStringLiteral("OBS_ASO")] = g.OBS_AUTORIZACAO_EXAME_CLINICO();
    }

    // The exams still to be done, in description order; a "D" (not
    // performed) is neither listed nor counted.
    QString colunas[3];
    int n = 0;
    for (const ExameFicha& x : ctx.exames) {
        if (!x.temTipo || x.resultado == QLatin1String("D"))
            continue;
        // Three columns of five hold 15 exams. The test must come before the write, because n = 15
        // would give index 3, past the end of the array; further exams are left out.
        if (n >= 15)
            break;
        // Integer division fills one column before the next: exams 0 to 4 go to column 0, 5 to 9
        // to column 1 and 10 to 14 to column 2.
        colunas[n / 5] += QLatin1Char('-') + x.descricao + QLatin1Char('\n');
        ++n;
    }
    for (int i = 0; i < 3; ++i)
        r[QStringLiteral("ExamesComplementares%1").arg(i + 1)] = colunas[i];

    r[QStringLiteral("NomeCli")] = texto(ctx.cliente, QStringLiteral("RAZAO_SOCIAL"));
    const QDate nascimento = data(e, QStringLiteral("DATA_NASCIMENTO"));
    // An invalid date is not stored, so the field stays null and does not carry an empty date
    // value.
    if (nascimento.isValid())
        r[QStringLiteral("DataNascimento")] = nascimento;
    r[QStringLiteral("EstadoCivil")] = estadoCivilAutorizacao(texto(e, QStringLiteral("ESTADO_CIVIL")));
    r[QStringLiteral("Documento")] = documentoAutorizacao(e);
    const QDate consulta = data(ctx.ficha, QStringLiteral("DATA_EXAME"));
    if (!ocultarDataConsulta && consulta.isValid())
        r[QStringLiteral("DataConsulta")] = consulta;
    const QString tipo = tipoExameFicha(ctx);
    r[QStringLiteral("TipoExameClinico")] = tipo;
    r[QStringLiteral("Obs")] = ctx.ficha.value(QStringLiteral("OBSERVACAO_ASO")).toString();
    const QDate retorno = data(ctx.ficha, QStringLiteral("DATA_RETORNO"));
    // A dismissal has no next periodic exam. The test uses the exam's code and not the text in
    // `tipo`, which may come from the editor.
    if (tipoExameCodigo(ctx) != TiposFicha::kDemissional && retorno.isValid())
        r[QStringLiteral("DataProxPeriodico")] = retorno;
    return r;
}

QString obsAutorizacaoClinico(zk::data::Connection& c)
{
    return ParametrosGerais::le(c).OBS_AUTORIZACAO_EXAME_CLINICO();
}

// `carregado` is the text as it was loaded; when nothing changed the function returns false
// without opening a transaction. True means the update was committed.
bool gravaObsAutorizacaoClinico(zk::data::Connection& c, const QString& texto, const QString& carregado)
{
    if (texto == carregado)
        return false;
    zk::data::Transaction t(c);
    // The row the parameters are read from.
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET OBS_AUTORIZACAO_EXAME_CLINICO = :O WHERE ID_CODIGO = :K"),
        { { QStringLiteral("O"), texto }, { QStringLiteral("K"), ParametrosGerais::le(c).ID_CODIGO() } });
    t.commit();
    return true;
}

// An empty optional tells the caller that the name is not one of these variables, which differs
// from a variable with an empty value. Employee type 1 gives "Magistrado:" and every other type
// "Servidor:".
std::optional<QVariant> variavelAutorizacaoClinico(int tipoEmpregado, const QString& nome)
{
    if (nome == QLatin1String("TituloEmpregado"))
        return QVariant(tipoEmpregado == 1 ? QStringLiteral("Magistrado:") : QStringLiteral("Servidor:"));
    if (nome == QLatin1String("LocaisVariante15"))
        return QVariant(locaisVariante15());
    return std::nullopt;
}

// Has to list the same names that variavelAutorizacaoClinico answers; a variable added to one
// belongs in the other.
const QStringList& nomesVariaveisAutorizacaoClinico()
{
    static const QStringList n = { QStringLiteral("TituloEmpregado"), QStringLiteral("LocaisVariante15") };
    return n;
}

QString locaisVariante15()
{
    return Variantes::instalacao().locaisVariante15();
}

// The comparison is exact after trimming and upper-casing, so each city is listed with and without
// its accent. " Goiânia" matches the first entry; any other city, or an empty one, gets the B
// model.
QString modeloVariante15(const QString& cidade)
{
    static const QStringList locais = { QStringLiteral("GOIÂNIA"), QStringLiteral("GOIANIA"),
        QStringLiteral("APARECIDA DE GOIÂNIA"), QStringLiteral("APARECIDA DE GOIANIA") };
    return locais.contains(cidade.trimmed().toUpper()) ? QStringLiteral("frAutoAso4ViasVariante15")
                                                       : QStringLiteral("frAutoAso4ViasVariante15B");
}

} // namespace ImpressaoFicha
