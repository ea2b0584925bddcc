/*
 * Turns a saved record into a referral guide in two steps. It first offers the record's exams,
 * each with the destination of its exam type, and then builds one printable row for each distinct
 * destination and exam the caller has marked in `sel`. Text common to the rows is computed once
 * and copied into them, while address, telephone and hours are read by destination id. The
 * template variables are prepared apart from the rows, with the notes loaded up front, so
 * answering a variable during printing needs no query.
 */
#include "printing/AutorizacaoExames.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "platform/data/Sql.h"
#include "printing/AutorizacaoClinico.h"

#include <QSet>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace ImpressaoFicha {

namespace {

// An exam type joined to its destination; `idConvenio` stays 0 and `convenio` empty when the type
// has none.
struct TipoConvenio {
    QString descricao;
    int idConvenio = 0;
    QString convenio;
    bool laboratorial = false;
};

// The exam type `coluna` = `valor` of the clinic with its destination.
std::optional<TipoConvenio> tipoComConvenio(
    zk::data::Connection& c, int idEmpresa, const char* coluna, const QString& valor)
{
    // A column name cannot be a bound parameter, so `coluna` is spliced into the text and must be
    // a constant from the code, as "CODIGO" and "DESCRICAO" are; `valor` is bound. The LEFT JOIN
    // keeps a type without a destination, which an inner join would report as not found.
    const QString sql = QStringLiteral("SELECT FIRST 1 T.DESCRICAO, T.GENERICO_LABORATORIAL, C.ID_CONVENIO, "
                                       "C.RAZAO_SOCIAL FROM TIPO_EXAME T LEFT JOIN CONVENIOS C ON "
                                       "C.ID_EMPRESA = T.ID_EMPRESA AND C.ID_CONVENIO = T.ID_CONVENIO "
                                       "WHERE T.ID_EMPRESA = :E AND T.%1 = :V")
                            .arg(QLatin1String(coluna));
    const auto r = Sql::rows(c, sql, { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("V"), valor } });
    if (r.empty())
        return std::nullopt;
    TipoConvenio t;
    t.descricao = r.front().value(0).toString().trimmed();
    t.laboratorial = r.front().value(1).toInt() == 1;
    t.idConvenio = r.front().value(2).toInt();
    t.convenio = r.front().value(3).toString().trimmed();
    return t;
}

// Cuts by position, so it expects eight bare digits: "74000123" becomes "74000-123".
QString cep(const QString& c)
{
    return c.left(5) + QLatin1Char('-') + c.mid(5, 3);
}

} // namespace

// The id breaks ties between equal names, so the list keeps the same order from one reading to the
// next.
QVector<Convenio> convenios(zk::data::Connection& c, int idEmpresa)
{
    QVector<Convenio> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_CONVENIO, RAZAO_SOCIAL FROM CONVENIOS WHERE ID_EMPRESA = :E "
                            "ORDER BY RAZAO_SOCIAL, ID_CONVENIO"),
             { { QStringLiteral("E"), idEmpresa } }))
        l.push_back({ r.value(0).toInt(), r.value(1).toString().trimmed() });
    return l;
}

// Compares the whole trimmed code: " 3 " matches, while "10" and an empty code do not.
bool tipoClinicoEncaminhavel(const QString& tipoExame)
{
    // The occupational types and the clinical evaluation.
    static const QStringList tipos = { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
        QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5") };
    return tipos.contains(tipoExame.trimmed());
}

// The rows come back with `sel` false; the caller ticks them before handing them to
// montaAutorizacao.
QVector<ExameEncaminhado> examesEncaminhamento(zk::data::Connection& c, const Contexto& ctx)
{
    QVector<ExameEncaminhado> l;
    QSet<QString> vistos;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_EXAME FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F ORDER BY DATA_MARCACAO"),
             { { QStringLiteral("F"), ctx.idFicha } })) {
        const QString codigo = r.value(0).toString().trimmed();
        const auto t = tipoComConvenio(c, ctx.idEmpresa, "CODIGO", codigo);
        ExameEncaminhado x;
        x.idExame = codigo;
        x.descExame = t ? t->descricao : QString();
        // Duplicates are judged by description, not by code: two codes that share a description
        // give one row, with the destination of the one whose DATA_MARCACAO sorts first.
        if (vistos.contains(x.descExame))
            continue; // an exam held twice is offered once
        vistos.insert(x.descExame);
        if (t) {
            x.idConvenio = t->idConvenio;
            x.encaminhamento = t->convenio;
            x.laboratorial = t->laboratorial;
        }
        l.push_back(x);
    }
    // The type's code decides whether there is a clinical row, but its caption is what finds the
    // destination, by matching TIPO_EXAME.DESCRICAO. A caption with no matching type still gives a
    // row, with destination 0.
    const QString tipo = tipoExameFicha(ctx);
    if (tipoClinicoEncaminhavel(tipoExameCodigo(ctx))) {
        ExameEncaminhado x;
        x.tipo = QLatin1Char('O');
        x.descExame = tipo;
        if (const auto t = tipoComConvenio(c, ctx.idEmpresa, "DESCRICAO", tipo)) {
            x.idConvenio = t->idConvenio;
            x.encaminhamento = t->convenio;
        }
        l.push_back(x);
    }
    // 'C' sorts before 'O', which is what puts the clinical row last; descriptions are compared
    // only within the same kind.
    std::stable_sort(l.begin(), l.end(), [](const ExameEncaminhado& a, const ExameEncaminhado& b) {
        if (a.tipo != b.tipo)
            return a.tipo < b.tipo;
        return Geral::MenorTexto(a.descExame, b.descExame);
    });
    return l;
}

QString idadeTexto(const QDate& nascimento, const QDate& hoje)
{
    const int anos = Geral::CalculaIdadeAnos(hoje, nascimento);
    if (anos <= 0)
        return {};
    return anos == 1 ? QStringLiteral("1 ano.") : QStringLiteral("%1 anos.").arg(anos);
}

// The first document that applies wins. A foreign employee gets the foreign document even when it
// is empty, with no fall back to RG or CTPS.
QString documentoEncaminhamento(const Linha& e)
{
    if (texto(e, QStringLiteral("ESTRANGEIRO")) == QLatin1String("S"))
        return texto(e, QStringLiteral("ESTRANGEIRO_DOC"));
    const QString rg = texto(e, QStringLiteral("RG"));
    if (!rg.isEmpty())
        return QStringLiteral("RG: ")
            + Geral::JuntaPartes(rg,
                { { QStringLiteral("/"), texto(e, QStringLiteral("RG_ORGAO_EXPEDIDOR")) },
                    { QStringLiteral("-"), texto(e, QStringLiteral("RG_ESTADO")) } });
    const QString ctps = texto(e, QStringLiteral("CTPS"));
    if (!ctps.isEmpty())
        return QStringLiteral("CTPS: ") + ctps;
    return {};
}

QString sexoTexto(const QString& sexo)
{
    if (sexo == QLatin1String("M"))
        return QStringLiteral("Masculino");
    if (sexo == QLatin1String("F"))
        return QStringLiteral("Feminino");
    return QStringLiteral("Não informado");
}

QString nomeClienteImpressao(const Contexto& ctx, const QString& clienteAvulsoParticular)
{
    // The blank test matters: without it an unset walk-in name would equal an empty client name
    // and print "_" for a client that is not the walk-in one.
    const QString nome = texto(ctx.cliente, QStringLiteral("RAZAO_SOCIAL"));
    if (!clienteAvulsoParticular.trimmed().isEmpty() && nome == clienteAvulsoParticular.trimmed())
        return QStringLiteral("_") + texto(ctx.empregado, QStringLiteral("NOME_CLIENTE"));
    return nome;
}

Linha clinicaCabecalho(zk::data::Connection& c, const Contexto& ctx)
{
    if (!ctx.clinicaCabecalho.isEmpty())
        return ctx.clinicaCabecalho;
    // `ctx` is const, so the letterhead is read into a scratch context and only that row is
    // returned. Nothing is kept in `ctx`: when it arrives without the row, each call reads it
    // again.
    Contexto copia;
    releCabecalhoClinica(c, copia, ctx.idEmpresa);
    return copia.clinicaCabecalho;
}

CabecalhoClinica cabecalhoClinica(zk::data::Connection& c, const Contexto& ctx)
{
    const Linha k = clinicaCabecalho(c, ctx);
    const QString estado = texto(k, QStringLiteral("ESTADO"));
    CabecalhoClinica h;
    h.nomeEmpresa = texto(k, QStringLiteral("RAZAO_SOCIAL"));
    h.endereco = texto(k, QStringLiteral("ENDERECO")) + QLatin1Char('-') + texto(k, QStringLiteral("BAIRRO"));
    // The record stores the city as a number, resolved to a name together with the state; the line
    // reads city, CEP and state joined by hyphens, as in "Goiânia-74000-123-GO".
    h.cepCidadeEstado = Geral::RetornaNomeCidade(c, inteiro(k, QStringLiteral("CIDADE")), estado) + QLatin1Char('-')
        + cep(texto(k, QStringLiteral("CEP"))) + QLatin1Char('-') + estado;
    h.telefone = QStringLiteral("TELEFONE: ") + texto(k, QStringLiteral("TELEFONE"));
    return h;
}

// These names must match the keys montaAutorizacao fills: thirteen come from its common row and
// six are set per destination and exam. A field added here needs a value there.
const QStringList& camposAutorizacao()
{
    static const QStringList c = { QStringLiteral("ExameClinico"), QStringLiteral("LocalData"),
        QStringLiteral("Empresa"), QStringLiteral("Colaborador"), QStringLiteral("Sexo"), QStringLiteral("Idade"),
        QStringLiteral("DataNascimento"), QStringLiteral("Documento"), QStringLiteral("CPF"), QStringLiteral("Funcao"),
        QStringLiteral("Setor"), QStringLiteral("Obs"), QStringLiteral("Encaminhamento"),
        QStringLiteral("EncaminhaEndereco"), QStringLiteral("Telefone"), QStringLiteral("HorarioAtendimento"),
        QStringLiteral("TipoExame"), QStringLiteral("IdConvenio"), QStringLiteral("NomeCliente") };
    return c;
}

QVector<Linha> montaAutorizacao(zk::data::Connection& c, const Contexto& ctx, const QVector<ExameEncaminhado>& exames,
    const QString& obs, const QDate& hoje, const QString& clienteAvulsoParticular)
{
    // The distinct pairs ticked, by destination id and exam.
    struct Par {
        QString encaminhamento, exame;
        int idConvenio;
    };
    // Pairs are told apart by destination id, not by name. Ticking "Hemograma" twice for
    // destination 7 gives one row; ticking it for 7 and for 9 gives two, even if both destinations
    // have the same name.
    QVector<Par> pares;
    for (const ExameEncaminhado& x : exames) {
        if (!x.sel)
            continue;
        const bool visto = std::any_of(pares.cbegin(), pares.cend(),
            [&](const Par& p) { return p.idConvenio == x.idConvenio && p.exame == x.descExame; });
        if (!visto)
            pares.push_back({ x.encaminhamento, x.descExame, x.idConvenio });
    }
    // Returns before any query, so an empty result means that nothing was ticked.
    if (pares.isEmpty())
        return {};

    const Linha& e = ctx.empregado;
    QString local = texto(ctx.ficha, QStringLiteral("LOCAL"));
    // The record's own place wins; the installation's default city and state serve only when it is
    // empty.
    if (local.isEmpty()) {
        const QString uf = texto(ctx.parametros, QStringLiteral("ESTADO_PADRAO"));
        local = Geral::RetornaNomeCidade(c, inteiro(ctx.parametros, QStringLiteral("CIDADE_PADRAO")), uf)
            + QLatin1Char('-') + uf;
    }
    Linha base;
    // ExameClinico holds the caption of the record's exam type, while TipoExame, set per pair
    // below, holds the description of the exam being referred.
    base[QStringLiteral("ExameClinico")] = tipoExameFicha(ctx);
    base[QStringLiteral("LocalData")] = local + QLatin1Char(',') + Geral::DataExtenso(hoje) + QLatin1Char('.');
    base[QStringLiteral("Empresa")] = texto(clinicaCabecalho(c, ctx), QStringLiteral("RAZAO_SOCIAL"));
    base[QStringLiteral("Colaborador")] = texto(e, QStringLiteral("NOME"));
    base[QStringLiteral("Sexo")] = sexoTexto(texto(e, QStringLiteral("SEXO")));
    const QDate nascimento = data(e, QStringLiteral("DATA_NASCIMENTO"));
    base[QStringLiteral("Idade")] = idadeTexto(nascimento, hoje);
    // A missing birth date goes out as a null value rather than as an invalid date.
    base[QStringLiteral("DataNascimento")] = nascimento.isValid() ? QVariant(nascimento) : QVariant();
    base[QStringLiteral("Documento")] = documentoEncaminhamento(e);
    // Reduced to digits first, so punctuation in the stored value does not reach the formatter; a
    // CPF without digits stays empty instead of being formatted.
    const QString cpf = Geral::soNumeros(texto(e, QStringLiteral("CPF")));
    base[QStringLiteral("CPF")] = cpf.isEmpty() ? QString() : Geral::formataCPF(cpf);
    base[QStringLiteral("Funcao")] = texto(ctx.funcao, QStringLiteral("DESCRICAO"));
    base[QStringLiteral("Setor")] = texto(ctx.setor, QStringLiteral("DESCRICAO"));
    base[QStringLiteral("Obs")] = obs;
    base[QStringLiteral("NomeCliente")] = nomeClienteImpressao(ctx, clienteAvulsoParticular);

    QVector<Linha> linhas;
    for (const Par& p : pares) {
        // Each row starts as a copy of the common one, so what is set below does not leak into the
        // next row.
        Linha l = base;
        l[QStringLiteral("Encaminhamento")] = p.encaminhamento;
        l[QStringLiteral("TipoExame")] = p.exame;
        l[QStringLiteral("IdConvenio")] = p.idConvenio;
        QString endereco, telefone, horario;
        // Destination 0 means none: no query is made and the three contact fields stay empty. The
        // same happens when the id is no longer in CONVENIOS, and the row is still produced.
        if (p.idConvenio > 0) {
            const auto r = Sql::rows(c,
                QStringLiteral("SELECT ENDERECO, BAIRRO, CIDADE, ESTADO, TELEFONE, HORARIO_ATENDIMENTO FROM CONVENIOS "
                               "WHERE ID_EMPRESA = :E AND ID_CONVENIO = :C"),
                { { QStringLiteral("E"), ctx.idEmpresa }, { QStringLiteral("C"), p.idConvenio } });
            if (!r.empty()) {
                const QSqlRecord& k = r.front();
                const QString uf = k.value(3).toString().trimmed();
                endereco = k.value(0).toString().trimmed() + QStringLiteral(" - ") + k.value(1).toString().trimmed()
                    + QStringLiteral(" - ") + Geral::RetornaNomeCidade(c, k.value(2).toInt(), uf) + QLatin1Char('-')
                    + uf;
                telefone = k.value(4).toString().trimmed();
                horario = k.value(5).toString().trimmed();
            }
        }
        l[QStringLiteral("EncaminhaEndereco")] = endereco;
        l[QStringLiteral("Telefone")] = telefone;
        l[QStringLiteral("HorarioAtendimento")] = horario;
        linhas.push_back(l);
    }
    // Rows are grouped by destination name and then by exam; the stable sort leaves rows that
    // compare equal in the order they were ticked.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        const QString ea = a.value(QStringLiteral("Encaminhamento")).toString();
        const QString eb = b.value(QStringLiteral("Encaminhamento")).toString();
        if (ea != eb)
            return Geral::MenorTexto(ea, eb);
        return Geral::MenorTexto(
            a.value(QStringLiteral("TipoExame")).toString(), b.value(QStringLiteral("TipoExame")).toString());
    });
    return linhas;
}

VariaveisEncaminhamento variaveisEncaminhamento(zk::data::Connection& c, const Contexto& ctx)
{
    VariaveisEncaminhamento v;
    v.cabecalho = cabecalhoClinica(c, ctx);
    // Loads the notes of all the clinic's destinations at once, keyed by the same id the rows
    // carry in IdConvenio.
    for (const QSqlRecord& r :
        Sql::rows(c, QStringLiteral("SELECT ID_CONVENIO, OBS_ENCAMINHAMENTO FROM CONVENIOS WHERE ID_EMPRESA = :E"),
            { { QStringLiteral("E"), ctx.idEmpresa } }))
        v.notas.insert(r.value(0).toInt(), r.value(1).toString());
    return v;
}

// An empty optional means the name is not one of these variables, which differs from a known
// variable whose text is empty.
std::optional<QVariant> variavelEncaminhamento(
    const VariaveisEncaminhamento& v, const QString& nome, const QString& obsLinha, int idConvenioLinha)
{
    if (nome == QLatin1String("OBS")) {
        // An id without a note, including 0, yields an empty string. With the observation "Jejum"
        // and the note "Levar RG" the result is two lines, observation first; a blank observation
        // leaves the note alone.
        const QString nota = v.notas.value(idConvenioLinha);
        if (obsLinha.trimmed().isEmpty())
            return QVariant(nota);
        return QVariant(obsLinha + QLatin1Char('\n') + nota);
    }
    if (nome == QLatin1String("Nome_Empresa"))
        return QVariant(v.cabecalho.nomeEmpresa);
    if (nome == QLatin1String("Endereco"))
        return QVariant(v.cabecalho.endereco);
    if (nome == QLatin1String("CEP_Cidade_Estado"))
        return QVariant(v.cabecalho.cepCidadeEstado);
    // This is the clinic's own telephone line from the header; the destination's is the row field
    // of the same name.
    if (nome == QLatin1String("Telefone"))
        return QVariant(v.cabecalho.telefone);
    return std::nullopt;
}

QString modeloAutorizacao(bool timbrado, bool simplificado)
{
    if (timbrado)
        return simplificado ? QStringLiteral("frRelAutorizacaoTimbrado1") : QStringLiteral("frRelAutorizacaoTimbrado");
    return simplificado ? QStringLiteral("frRelAutorizacao1") : QStringLiteral("frRelAutorizacao");
}

} // namespace ImpressaoFicha
