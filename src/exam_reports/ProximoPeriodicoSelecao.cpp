#include "exam_reports/ProximoPeriodicoSelecao.h"

#include "core/GeralDatas.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "platform/data/Sql.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace Sql = zk::data::Sql;

namespace RelatoriosExames::ProxPeriodico {

namespace {

const QDate kSemData(1900, 1, 1);

QString aspas(const QString& t)
{
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString textoFaixa(Faixa f)
{
    switch (f) {
    case Faixa::AaI:
        return QStringLiteral("A a I");
    case Faixa::JaP:
        return QStringLiteral("J a P");
    case Faixa::QaZ:
        return QStringLiteral("Q a Z");
    default:
        return QStringLiteral("A a Z");
    }
}

// First letters of each range; range 3 has no other letters (no "Ç", no
// digits).
QStringList letrasDaFaixa(Faixa f)
{
    switch (f) {
    case Faixa::AaI:
        return QStringLiteral("A B C D E F G H I").split(QLatin1Char(' '));
    case Faixa::JaP:
        return QStringLiteral("J K L M N O P").split(QLatin1Char(' '));
    case Faixa::QaZ:
        return QStringLiteral("Q R S T U V X Y W Z").split(QLatin1Char(' '));
    default:
        return {};
    }
}

QDate data(const QVariant& v)
{
    if (v.isNull())
        return {};
    return v.toDate();
}

int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

QString chave(const QString& t)
{
    return Geral::RemoveAcentos(t).toUpper();
}

int idClienteAvulso(zk::data::Connection& c, const QString& nome)
{
    if (nome.trimmed().isEmpty())
        return 0;
    return inteiro(Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_CLIENTE FROM CLIENTE WHERE RAZAO_SOCIAL = :N "
                       "ORDER BY ID_CLIENTE"),
        { { QStringLiteral("N"), nome } }));
}

// Columns of the statement below.
enum Coluna {
    cCodigo,
    cNome,
    cCliente,
    cSetor,
    cFuncao,
    cAdmissao,
    cNascimento,
    cRazao,
    cCnpj,
    cDescSetor,
    cDescFuncao,
    cFicha,
    cTipoFicha,
    cDataExame,
    cConclusao,
    cRetorno,
    cAudiometria,
    cPeriodicidade,
};

} // namespace

std::optional<QString> recusaFiltro(const Filtro& f)
{
    if (!f.dataLimite.isValid() || f.dataLimite <= kSemData.addDays(-1))
        return QStringLiteral("Favor preencher a Data Limite");
    return std::nullopt;
}

int mesesDaPeriodicidade(const std::optional<QString>& codigo, const QDate& nascimento, const QDate& dia)
{
    if (!codigo)
        return 12;
    const QString p = codigo->trimmed().toUpper();
    if (p == QLatin1String("A"))
        return 12;
    if (p == QLatin1String("S"))
        return 6;
    if (p == QLatin1String("T"))
        return 3;
    if (p == QLatin1String("B"))
        return 24;
    if (p == QLatin1String("P")) {
        const int idade = Geral::CalculaIdadeAnos(dia, nascimento);
        return idade < 18 || idade > 45 ? 12 : 24;
    }
    return 12;
}

QDate processaDataRetorno(const QDate& admissao, const QDate& nascimento, const Contexto& ctx, const QDate& hoje)
{
    if (!admissao.isValid())
        return kSemData;
    int meses = 12;
    if (!ctx.selecionadoEhAvulso) {
        const QString p = ctx.periodicidadePadrao.trimmed().toUpper();
        if (p == QLatin1String("A"))
            meses = 12;
        else if (p == QLatin1String("S"))
            meses = 6;
        else if (p == QLatin1String("T"))
            meses = 3;
        else if (p == QLatin1String("B"))
            meses = 24;
        else {
            const int idade = Geral::CalculaIdadeAnos(hoje, nascimento);
            meses = idade < 18 || idade > 45 ? 12 : 24;
        }
    }
    // Same day of the target month, or its last day when it has none.
    return admissao.addMonths(meses);
}

QString textoEspera(const Filtro& f, Tipo tipo)
{
    const QString faixa = QStringLiteral(" Faixa de Impressao: ") + aspas(textoFaixa(f.faixa));
    if (tipo == Tipo::Empregado)
        return QStringLiteral("Processando relatório ") + aspas(QStringLiteral("PRÓXIMO PERIÓDICO")) + faixa;
    QString t
        = QStringLiteral("Processando RESUMO DAS EMPRESAS a constar no ") + aspas(QStringLiteral("PRÓXIMO PERIÓDICO"));
    if (f.idCliente > 0)
        t += faixa;
    return t;
}

void ordena(QVector<LinhaBase>& linhas, Ordem ordem)
{
    using K = std::tuple<QString, int, QString, int, QString, int, QDate, QString, int>;
    auto k = [ordem](const LinhaBase& l) -> K {
        const QString cli = chave(l.razaoSocial), setor = chave(l.descSetor), nome = chave(l.nomeEmpregado);
        switch (ordem) {
        case Ordem::Nome:
            return { nome, l.idEmpregado, cli, l.idCliente, setor, l.idSetor, l.dataRetorno, {}, 0 };
        case Ordem::DataRetorno:
            return { {}, 0, {}, 0, {}, 0, l.dataRetorno, cli + QChar(1) + nome + QChar(1) + setor, l.idEmpregado };
        case Ordem::ClienteNome:
            return { cli, l.idCliente, nome, l.idEmpregado, {}, 0, l.dataRetorno, setor, l.idSetor };
        default:
            return { cli, l.idCliente, setor, l.idSetor, nome, l.idEmpregado, l.dataRetorno, {}, 0 };
        }
    };
    std::stable_sort(linhas.begin(), linhas.end(), [&](const LinhaBase& a, const LinhaBase& b) { return k(a) < k(b); });
}

Resultado lista(
    zk::data::Connection& c, const Filtro& f, Tipo tipo, const Contexto& ctx, const zk::Progresso& progresso)
{
    Resultado r;
    if (f.idCliente > 0)
        Geral2::ProcessaAjustesPCMSO2017(c, f.idCliente);

    zk::FimDoProgresso fim(progresso);
    progresso.mostra(textoEspera(f, tipo));
    progresso.avanca(0);

    const QVariantMap parametros = [&] {
        const auto linhas = Sql::rows(c,
            QStringLiteral("SELECT FIRST 1 PROX_PERIO_RETOR_TRAB, "
                           "IGNORAR_EXPORADICO_PROX_PER FROM PARAMETROS_GERAIS "
                           "ORDER BY ID_CODIGO"));
        QVariantMap m;
        if (!linhas.empty()) {
            m.insert(QStringLiteral("RETORNO"), inteiro(linhas.front().value(0)));
            m.insert(QStringLiteral("ESPORADICO"), inteiro(linhas.front().value(1)));
        }
        return m;
    }();
    const bool semRetorno = parametros.value(QStringLiteral("RETORNO")).toInt() > 0;
    const bool ignoraEsporadico = parametros.value(QStringLiteral("ESPORADICO")).toInt() >= 1;

    zk::data::Params p;
    p.insert(QStringLiteral("AVULSO"), idClienteAvulso(c, ctx.clienteAvulsoParticular));

    // The last occupational record of the employee: dismissal and the other
    // types never count, return to work unless the parameter excludes it;
    // the latest exam date, the highest record id among equal dates.
    QString ultima = QStringLiteral("SELECT FIRST 1 r.ID_FICHA FROM FICHA_MEDICA r WHERE r.ID_EMPREGADO = e.CODIGO "
                                    "AND r.TIPO_EXAME IN ('0', '1', '2'%1)")
                         .arg(semRetorno ? QString() : QStringLiteral(", '3'"));
    if (f.idCliente > 0)
        ultima += QStringLiteral(" AND r.ID_CLIENTE = e.ID_CLIENTE");
    if (f.base == Base::Conclusao)
        ultima += QStringLiteral(" AND r.SITUACAO IN ('A', 'I')");
    if (f.dataMinima.isValid()) {
        ultima += QStringLiteral(" AND r.DATA_EXAME >= :MINIMA");
        p.insert(QStringLiteral("MINIMA"), QDateTime(f.dataMinima, QTime(0, 0)));
    }
    ultima += QStringLiteral(" ORDER BY r.DATA_EXAME DESC, r.ID_FICHA DESC");

    QString onde = QStringLiteral("e.ID_CLIENTE <> :AVULSO AND e.DEMITIDO IS NULL AND c.ATIVO = 'S' "
                                  "AND (e.AFASTADO <= 0 OR e.AFASTADO IS NULL)");
    if (f.idCliente > 0) {
        onde += QStringLiteral(" AND e.ID_CLIENTE = :CLIENTE");
        p.insert(QStringLiteral("CLIENTE"), f.idCliente);
    }
    // Ranges 1 and 2 whenever chosen; range 3 only over every client (its box
    // shows only then).
    if (f.faixa == Faixa::AaI || f.faixa == Faixa::JaP || (f.faixa == Faixa::QaZ && f.idCliente <= 0)) {
        QStringList ou;
        const QStringList letras = letrasDaFaixa(f.faixa);
        for (int i = 0; i < letras.size(); ++i) {
            const QString n = QStringLiteral("L%1").arg(i);
            ou << QStringLiteral("c.RAZAO_SOCIAL COLLATE WIN_PTBR STARTING WITH :%1").arg(n);
            p.insert(n, letras[i]);
        }
        onde += QStringLiteral(" AND (") + ou.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    if (!f.naoCoordenados)
        onde += QStringLiteral(" AND c.COORDENACAO_TIPO = 1");

    // The group is Geral2::GrupoPCMSOEmpregado's: the employee's client's own
    // last base year, the oldest group holding the function in the sector.
    const QString sql = QStringLiteral(
        "SELECT x.CODIGO, x.NOME, x.ID_CLIENTE, x.CODIGO_SETOR, x.CODIGO_FUNCAO, x.DATA_ADMISSAO, "
        "x.DATA_NASCIMENTO, x.RAZAO_SOCIAL, x.CNPJ_CPF, s.DESCRICAO, fu.DESCRICAO, fm.ID_FICHA, fm.TIPO_EXAME, "
        "fm.DATA_EXAME, fm.DATA_CONCLUSAO, fm.DATA_RETORNO, "
        "CASE WHEN fm.TIPO_EXAME = '0' AND EXISTS (SELECT 1 FROM FICHA_MEDICA_EXAMES a "
        "WHERE a.ID_FICHA = fm.ID_FICHA AND a.ID_EXAME = 'AUD') THEN 1 ELSE 0 END, "
        "(SELECT FIRST 1 COALESCE(g.PERIODICIDADE_EXAME_CLINICO, '') FROM ESCOPO_PCMSO g "
        "JOIN ESCOPO_FUNCOES gf ON gf.ID_ESCOPO = g.ID_ESCOPO WHERE g.ID_CLIENTE = x.ID_CLIENTE "
        "AND g.ANO_BASE = x.ANO_BASE AND g.ID_SETOR = x.CODIGO_SETOR AND gf.ID_FUNCAO = x.CODIGO_FUNCAO "
        "ORDER BY g.ID_ESCOPO) "
        "FROM (SELECT e.CODIGO, e.NOME, e.ID_CLIENTE, e.CODIGO_SETOR, e.CODIGO_FUNCAO, e.DATA_ADMISSAO, "
        "e.DATA_NASCIMENTO, c.RAZAO_SOCIAL, c.CNPJ_CPF, (%1) AS ID_ULTIMA, "
        "(SELECT MAX(pc.ANO_BASE) FROM PCMSO pc WHERE pc.ID_CLIENTE = e.ID_CLIENTE) AS ANO_BASE "
        "FROM EMPREGADO e JOIN CLIENTE c ON c.ID_CLIENTE = e.ID_CLIENTE WHERE %2) x "
        "LEFT JOIN FICHA_MEDICA fm ON fm.ID_FICHA = x.ID_ULTIMA "
        "LEFT JOIN CLIENTE_SETOR s ON s.ID_CLIENTE = x.ID_CLIENTE AND s.CODIGO = x.CODIGO_SETOR "
        "LEFT JOIN CLIENTE_FUNCAO fu ON fu.ID_CLIENTE = x.ID_CLIENTE AND fu.CODIGO = x.CODIGO_FUNCAO "
        "ORDER BY x.ID_CLIENTE, x.CODIGO")
                            .arg(ultima, onde);
    const Sql::RowValues linhas = Sql::rowValues(c, sql, p);
    if (linhas.size() == 0) {
        r.semEmpregados = true;
        return r;
    }

    QSet<int> empresas, audiometrias;
    int ultimoNoResumo = 0;
    const qsizetype total = linhas.size();
    for (qsizetype i = 0; i < total; ++i) {
        const auto l = linhas[i];
        const int idCliente = inteiro(l.value(cCliente));
        const auto avanca = [&] {
            progresso.avanca(int((i + 1) * 100 / total));
            return progresso.cancelou();
        };
        // A client already in the summary needs nothing more of its employees.
        if (tipo == Tipo::Empresa && idCliente == ultimoNoResumo) {
            if (avanca()) {
                r.cancelado = true;
                break;
            }
            continue;
        }
        const bool temFicha = !l.value(cFicha).isNull();
        const bool inclui = !(f.comFicha && !temFicha);
        const QDate dataExameFicha = data(l.value(cDataExame));
        const bool audiometria = f.audiometria && inclui && temFicha && inteiro(l.value(cAudiometria)) == 1
            && !(ignoraEsporadico && texto(l.value(cTipoFicha)) == QLatin1String("6"))
            && Geral::SomaMes(dataExameFicha, 6) <= f.dataLimite;
        const std::optional<QString> periodicidade
            = l.value(cPeriodicidade).isNull() ? std::nullopt : std::optional<QString>(texto(l.value(cPeriodicidade)));
        const QDate nascimento = data(l.value(cNascimento));
        const int meses = mesesDaPeriodicidade(periodicidade, nascimento, ctx.dataAtual);
        const QDate admissao = data(l.value(cAdmissao));

        LinhaBase b;
        b.idEmpregado = inteiro(l.value(cCodigo));
        b.nomeEmpregado = texto(l.value(cNome));
        b.idCliente = idCliente;
        b.idSetor = inteiro(l.value(cSetor));
        b.idFuncao = inteiro(l.value(cFuncao));
        b.razaoSocial = texto(l.value(cRazao));
        b.cnpj = texto(l.value(cCnpj));
        b.descSetor = texto(l.value(cDescSetor));
        b.descFuncao = texto(l.value(cDescFuncao));
        b.meses = meses;
        if (temFicha) {
            QDate base;
            switch (f.base) {
            case Base::Conclusao:
                base = data(l.value(cConclusao));
                break;
            case Base::Exame:
                base = dataExameFicha;
                break;
            case Base::Admissao:
                base = admissao;
                break;
            }
            b.dataRetorno = base.isValid() ? Geral::SomaMes(base, meses) : QDate();
            b.status = l.value(cRetorno).isNull() ? QStringLiteral("A") : QStringLiteral("C");
            b.dataExame = dataExameFicha;
        } else {
            b.status = QStringLiteral("S");
            b.dataRetorno = processaDataRetorno(admissao, nascimento, ctx, ctx.dataAtual);
            b.dataExame = admissao;
        }

        const bool listado = b.dataRetorno.isValid() && b.dataRetorno > kSemData && b.dataRetorno <= f.dataLimite
            && (!f.dataPerVencido.isValid() || b.dataRetorno >= f.dataPerVencido);
        if (listado && inclui) {
            if (tipo == Tipo::Empregado) {
                // Kept as the clinic's listing has it: 7 or more calendar
                // months between the exam and the due date.
                if (Geral::DifDatasEmMeses(b.dataExame, b.dataRetorno) > 6)
                    r.base.push_back(b);
            } else if (!empresas.contains(idCliente)) {
                empresas.insert(idCliente);
                r.empresas.push_back({ idCliente, b.razaoSocial });
                ultimoNoResumo = idCliente;
            }
        }
        if (inclui && audiometria && b.dataRetorno.isValid() && b.dataRetorno <= f.dataLimite
            && (!f.dataAudio.isValid() || b.dataRetorno < f.dataAudio) && !audiometrias.contains(b.idEmpregado)) {
            audiometrias.insert(b.idEmpregado);
            r.audiometrias.push_back(
                { b.idEmpregado, b.nomeEmpregado, b.descFuncao, b.descSetor, b.dataRetorno, b.razaoSocial });
        }
        if (avanca()) {
            r.cancelado = true;
            break;
        }
    }
    if (r.cancelado)
        return r;
    ordena(r.base, f.ordem);
    std::stable_sort(
        r.audiometrias.begin(), r.audiometrias.end(), [](const LinhaAudiometria& a, const LinhaAudiometria& b) {
            return std::make_tuple(chave(a.razaoSocial), chave(a.nomeEmpregado), a.dataRetorno)
                < std::make_tuple(chave(b.razaoSocial), chave(b.nomeEmpregado), b.dataRetorno);
        });
    return r;
}

} // namespace RelatoriosExames::ProxPeriodico
