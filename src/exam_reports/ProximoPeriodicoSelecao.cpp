#include "exam_reports/ProximoPeriodicoSelecao.h"

#include "core/GeralDatas.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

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

// Sorts by a key made once per row.
template <typename Linha, typename Chave> void ordenaPorChave(QVector<Linha>& linhas, Chave chaveDe)
{
    using K = decltype(chaveDe(linhas.front()));
    std::vector<std::pair<K, qsizetype>> chaves;
    chaves.reserve(linhas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i)
        chaves.emplace_back(chaveDe(linhas[i]), i);
    std::stable_sort(chaves.begin(), chaves.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QVector<Linha> ordenadas;
    ordenadas.reserve(linhas.size());
    for (const auto& c : chaves)
        ordenadas.push_back(std::move(linhas[c.second]));
    linhas = std::move(ordenadas);
}

// Columns of the employee statement.
enum Coluna { cCodigo, cNome, cCliente, cSetor, cFuncao, cAdmissao, cNascimento, cFicha };

// The last counted record of an employee.
struct Ficha {
    int id = 0;
    QString tipo;
    QDate exame;
    QDate conclusao;
    bool temRetorno = false;
    bool audiometria = false; // holds exam "AUD"

    // From the look-up's text: the id in 11 digits, the exam date as
    // YYYY-MM-DD (blank when none), the type's digit, the return and
    // audiometry flags, then the conclusion date when read.
    static Ficha le(const QString& t)
    {
        Ficha f;
        f.id = QStringView(t).mid(0, 11).toInt();
        f.exame = QDate::fromString(t.mid(11, 10), Qt::ISODate);
        f.tipo = t.mid(21, 1);
        f.temRetorno = t.mid(22, 1) == QLatin1String("1");
        f.audiometria = t.mid(23, 1) == QLatin1String("1");
        f.conclusao = QDate::fromString(t.mid(24, 10), Qt::ISODate);
        return f;
    }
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
    // Keys made once per row: texts compare as the collation does, each
    // followed by its id so two clients or employees of one name never mix.
    using K = std::tuple<QDate, QString, int, QString, int, QString, int, QDate>;
    auto k = [ordem](const LinhaBase& l) -> K {
        const QString cli = chave(l.razaoSocial), setor = chave(l.descSetor), nome = chave(l.nomeEmpregado);
        switch (ordem) {
        case Ordem::Nome:
            return { {}, nome, l.idEmpregado, cli, l.idCliente, setor, l.idSetor, l.dataRetorno };
        case Ordem::DataRetorno:
            return { l.dataRetorno, cli, l.idCliente, nome, l.idEmpregado, setor, l.idSetor, {} };
        case Ordem::ClienteNome:
            return { {}, cli, l.idCliente, nome, l.idEmpregado, {}, 0, l.dataRetorno };
        default:
            return { {}, cli, l.idCliente, setor, l.idSetor, nome, l.idEmpregado, l.dataRetorno };
        }
    };
    ordenaPorChave(linhas, k);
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

    const ParametrosGerais gerais = ParametrosGerais::le(c);
    const bool semRetorno = gerais.PROX_PERIO_RETOR_TRAB() > 0;
    const bool ignoraEsporadico = gerais.IGNORAR_EXPORADICO_PROX_PER() >= 1;

    zk::data::Params p;
    p.insert(QStringLiteral("AVULSO"), idClienteAvulso(c, ctx.clienteAvulsoParticular));

    // The clients' conditions, then the employees'.
    QString onde = QStringLiteral("c.ID_CLIENTE <> :AVULSO AND c.ATIVO = 'S'");
    if (f.idCliente > 0) {
        onde += QStringLiteral(" AND c.ID_CLIENTE = :CLIENTE");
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
    const QString ondeCliente = onde;
    onde += QStringLiteral(" AND e.DEMITIDO IS NULL AND (e.AFASTADO <= 0 OR e.AFASTADO IS NULL)");

    // A few statements over the whole selection, joined here by key: the
    // employees, the counted records, the groups of each client's last base
    // year and the records holding an audiometry. None sorts in the engine
    // (its sort of wide rows goes to disk) and none runs per employee.
    // The names of the clients, sectors and functions once each, not on
    // every employee's row: the texts are what costs in a row read.
    QHash<int, std::pair<QString, QString>> clientes;
    QHash<std::pair<int, int>, QString> setores, funcoes;
    {
        const Sql::RowValues cs = Sql::rowValues(c,
            QStringLiteral("SELECT c.ID_CLIENTE, c.RAZAO_SOCIAL, c.CNPJ_CPF FROM CLIENTE c WHERE %1").arg(ondeCliente),
            p);
        for (qsizetype i = 0; i < cs.size(); ++i)
            clientes.insert(inteiro(cs[i].value(0)), { texto(cs[i].value(1)), texto(cs[i].value(2)) });
        for (auto [tabela, destino] : { std::pair { QStringLiteral("CLIENTE_SETOR"), &setores },
                 std::pair { QStringLiteral("CLIENTE_FUNCAO"), &funcoes } }) {
            const Sql::RowValues ds = Sql::rowValues(c,
                QStringLiteral("SELECT x.ID_CLIENTE, x.CODIGO, x.DESCRICAO FROM %1 x "
                               "JOIN CLIENTE c ON c.ID_CLIENTE = x.ID_CLIENTE WHERE %2")
                    .arg(tabela, ondeCliente),
                p);
            for (qsizetype i = 0; i < ds.size(); ++i)
                destino->insert({ inteiro(ds[i].value(0)), inteiro(ds[i].value(1)) }, texto(ds[i].value(2)));
        }
    }
    // The last occupational record of each employee: dismissal and the other
    // types never count, return to work unless the parameter excludes it;
    // the latest exam date, the highest record id among equal dates, a
    // record without a date only when none has one. The look-up walks the
    // descending index of the employee's records and stops at the first that
    // counts: no sort, in the same statement. Its start is the whole key
    // (the employee and the latest possible date): given the employee alone,
    // the engine walks far more of the index for many employee codes (a
    // quarter of them, the run three times as long). The other conditions
    // are kept off their own indexes ("|| ''", "+ 0"): a bitmap of every
    // record of a type or situation, built again for each employee, costs
    // more than the records it would skip.
    QString condFicha = QStringLiteral("r.TIPO_EXAME || '' IN ('0', '1', '2'%1)")
                            .arg(semRetorno ? QString() : QStringLiteral(", '3'"));
    if (f.idCliente > 0)
        condFicha += QStringLiteral(" AND r.ID_CLIENTE + 0 = e.ID_CLIENTE");
    if (f.base == Base::Conclusao)
        condFicha += QStringLiteral(" AND r.SITUACAO || '' IN ('A', 'I')");
    if (f.dataMinima.isValid()) {
        condFicha += QStringLiteral(" AND r.DATA_EXAME >= :MINIMA");
        p.insert(QStringLiteral("MINIMA"), QDateTime(f.dataMinima, QTime(0, 0)));
    }
    // The chosen record's values come with the look-up itself, in one text
    // of fixed places (Ficha::le): reading the record again by its id
    // costs as much as finding it. The audiometry is looked for only in
    // the chosen record, and only when asked.
    const QString audiometria = f.audiometria
        ? QStringLiteral("CASE WHEN r.TIPO_EXAME = '0' AND EXISTS (SELECT 1 FROM FICHA_MEDICA_EXAMES a "
                         "WHERE a.ID_FICHA = r.ID_FICHA AND a.ID_EXAME || '' = 'AUD') THEN '1' ELSE '0' END")
        : QStringLiteral("'0'");
    const QString conclusao = f.base == Base::Conclusao
        ? QStringLiteral("COALESCE(CAST(CAST(r.DATA_CONCLUSAO AS DATE) AS CHAR(10)), '')")
        : QStringLiteral("''");
    const QString valores
        = QStringLiteral("LPAD(r.ID_FICHA, 11, '0') || COALESCE(CAST(CAST(r.DATA_EXAME AS DATE) AS CHAR(10)), "
                         "'          ') || CASE r.TIPO_EXAME WHEN '0' THEN '0' WHEN '1' THEN '1' WHEN '2' THEN '2' "
                         "ELSE '3' END || CASE WHEN r.DATA_RETORNO IS NULL THEN '0' ELSE '1' END || %1 || %2")
              .arg(audiometria, conclusao);
    const Sql::RowValues linhas = Sql::rowValues(c,
        QStringLiteral("SELECT e.CODIGO, e.NOME, e.ID_CLIENTE, e.CODIGO_SETOR, e.CODIGO_FUNCAO, "
                       "CAST(e.DATA_ADMISSAO AS DATE), CAST(e.DATA_NASCIMENTO AS DATE), "
                       "(SELECT FIRST 1 %3 FROM FICHA_MEDICA r WHERE r.ID_EMPREGADO = e.CODIGO "
                       "AND r.DATA_EXAME <= TIMESTAMP '9999-12-31 23:59:59' AND %2 "
                       "ORDER BY r.ID_EMPREGADO DESC, r.DATA_EXAME DESC, r.ID_FICHA DESC) "
                       "FROM EMPREGADO e JOIN CLIENTE c ON c.ID_CLIENTE = e.ID_CLIENTE WHERE %1")
            .arg(onde, condFicha, valores),
        p);
    if (linhas.size() == 0) {
        r.semEmpregados = true;
        return r;
    }
    // By client, then employee: the summary names each client once at its
    // first employee due.
    std::vector<std::pair<std::pair<int, int>, qsizetype>> ordem;
    ordem.reserve(size_t(linhas.size()));
    QHash<int, Ficha> fichas;
    fichas.reserve(linhas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const auto l = linhas[i];
        const int cli = inteiro(l.value(cCliente)), emp = inteiro(l.value(cCodigo));
        ordem.push_back({ { cli, emp }, i });
        if (!l.value(cFicha).isNull())
            fichas.insert(emp, Ficha::le(l.value(cFicha).toString()));
    }
    // Records without an exam date, for the employees with no dated one: a
    // few at most, found by the date's index.
    if (!f.dataMinima.isValid()) {
        const Sql::RowValues semData = Sql::rowValues(c,
            QStringLiteral("SELECT e.CODIGO, %3 FROM FICHA_MEDICA r JOIN EMPREGADO e ON e.CODIGO = r.ID_EMPREGADO "
                           "JOIN CLIENTE c ON c.ID_CLIENTE = e.ID_CLIENTE WHERE r.DATA_EXAME IS NULL AND %2 AND %1")
                .arg(onde, condFicha, valores),
            p);
        // Of several, the highest id, as the newest-first order has it.
        QHash<int, Ficha> maiores;
        for (qsizetype i = 0; i < semData.size(); ++i) {
            const int emp = inteiro(semData[i].value(0));
            if (fichas.contains(emp))
                continue;
            const Ficha fi = Ficha::le(semData[i].value(1).toString());
            const auto it = maiores.constFind(emp);
            if (it == maiores.cend() || fi.id > it->id)
                maiores.insert(emp, fi);
        }
        fichas.insert(maiores);
    }
    std::sort(ordem.begin(), ordem.end());
    // Geral2::GrupoPCMSOEmpregado's rule: the client's own last base year, of
    // several groups holding the function in the sector the oldest.
    std::map<std::tuple<int, int, int>, std::pair<int, QString>> grupos;
    {
        zk::data::Params pg;
        QString soCliente;
        if (f.idCliente > 0) {
            soCliente = QStringLiteral(" WHERE g.ID_CLIENTE = :CLIENTE");
            pg.insert(QStringLiteral("CLIENTE"), f.idCliente);
        }
        const Sql::RowValues gs = Sql::rowValues(c,
            QStringLiteral("SELECT g.ID_CLIENTE, g.ID_SETOR, gf.ID_FUNCAO, g.ID_ESCOPO, g.PERIODICIDADE_EXAME_CLINICO "
                           "FROM ESCOPO_PCMSO g JOIN ESCOPO_FUNCOES gf ON gf.ID_ESCOPO = g.ID_ESCOPO "
                           "JOIN (SELECT p.ID_CLIENTE, MAX(p.ANO_BASE) AS ANO FROM PCMSO p GROUP BY p.ID_CLIENTE) u "
                           "ON u.ID_CLIENTE = g.ID_CLIENTE AND u.ANO = g.ANO_BASE%1")
                .arg(soCliente),
            pg);
        for (qsizetype i = 0; i < gs.size(); ++i) {
            const auto l = gs[i];
            const auto k = std::make_tuple(inteiro(l.value(0)), inteiro(l.value(1)), inteiro(l.value(2)));
            const int id = inteiro(l.value(3));
            auto it = grupos.find(k);
            if (it == grupos.end())
                grupos.emplace(k, std::make_pair(id, texto(l.value(4))));
            else if (id < it->second.first)
                it->second = { id, texto(l.value(4)) };
        }
    }

    QSet<int> empresas, audiometrias;
    int ultimoNoResumo = 0;
    const qsizetype total = linhas.size();
    for (qsizetype i = 0; i < total; ++i) {
        const auto l = linhas[ordem[size_t(i)].second];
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
        const int idEmpregado = inteiro(l.value(cCodigo));
        const auto ficha = fichas.constFind(idEmpregado);
        const bool temFicha = ficha != fichas.cend();
        const bool inclui = !(f.comFicha && !temFicha);
        const QDate dataExameFicha = temFicha ? ficha->exame : QDate();
        const bool audiometria = f.audiometria && inclui && temFicha && ficha->audiometria
            && !(ignoraEsporadico && ficha->tipo == QLatin1String("6"))
            && Geral::SomaMes(dataExameFicha, 6) <= f.dataLimite;
        const auto grupo = grupos.find(std::make_tuple(idCliente, inteiro(l.value(cSetor)), inteiro(l.value(cFuncao))));
        const std::optional<QString> periodicidade
            = grupo == grupos.end() ? std::nullopt : std::optional<QString>(grupo->second.second);
        const QDate nascimento = data(l.value(cNascimento));
        const int meses = mesesDaPeriodicidade(periodicidade, nascimento, ctx.dataAtual);
        const QDate admissao = data(l.value(cAdmissao));

        LinhaBase b;
        b.idEmpregado = idEmpregado;
        b.nomeEmpregado = texto(l.value(cNome));
        b.idCliente = idCliente;
        b.idSetor = inteiro(l.value(cSetor));
        b.idFuncao = inteiro(l.value(cFuncao));
        const auto cli = clientes.value(idCliente);
        b.razaoSocial = cli.first;
        b.cnpj = cli.second;
        b.descSetor = setores.value({ idCliente, b.idSetor });
        b.descFuncao = funcoes.value({ idCliente, b.idFuncao });
        b.meses = meses;
        if (temFicha) {
            QDate base;
            switch (f.base) {
            case Base::Conclusao:
                base = ficha->conclusao;
                break;
            case Base::Exame:
                base = dataExameFicha;
                break;
            case Base::Admissao:
                base = admissao;
                break;
            }
            b.dataRetorno = base.isValid() ? Geral::SomaMes(base, meses) : QDate();
            b.status = ficha->temRetorno ? QStringLiteral("C") : QStringLiteral("A");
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
    ordenaPorChave(r.audiometrias, [](const LinhaAudiometria& a) {
        return std::make_tuple(chave(a.razaoSocial), chave(a.nomeEmpregado), a.idEmpregado, a.dataRetorno);
    });
    return r;
}

bool clientesSemTipo(zk::data::Connection& c)
{
    return !Sql::value(
        c, QStringLiteral("SELECT FIRST 1 1 FROM CLIENTE WHERE ATIVO = 'S' AND COORDENACAO_TIPO IS NULL"))
                .isNull();
}

const QString& textoClientesSemTipo()
{
    static const QString t
        = QStringLiteral("O relatório do próximo periódico não pode ser processado porque\n"
                         "no Cadastro de clientes existe(m) registro(s) com o campo \"Tipo de Cliente\" nulo,\n"
                         "ou seja, deve-se ajustar o seu cadastro definindo este campo para que se tenha\n"
                         "um resultado satisfatório no relatório.\n"
                         "\n"
                         "Acesse o cadastro de clientes no botão abaixo e efetue as correções.\n"
                         "\n"
                         "Vocë poderá visualizar e imprimir a listagem destes clientes na opção \"imprimir\" no\n"
                         "próprio cadastro de clientes e identificar no relatório a descrição \"(inex)-PAD\"\n"
                         "ou \"(inex)-()\" mostrada em vermelho.");
    return t;
}

const QString& textoInformacao()
{
    static const QString t = QStringLiteral(
        "Os exames demissionais nunca são considerados; os exames de retorno ao trabalho podem ser "
        "desconsiderados por um parâmetro geral.\n\n"
        "Base \"Data da Conclusão\": usa o último exame clínico baixado como APTO ou INAPTO; sem ele, a data de "
        "admissão do empregado e, sem esta, 01/01/1900.\n\n"
        "Base \"Data do Exame\": usa a data do exame de qualquer ficha.\n\n"
        "A aba \"Resumo das Empresas\" existe para saber primeiro quais empresas têm empregados com o periódico "
        "vencido.\n\n"
        "Os exames complementares vencidos são listados pelo relatório de programação de exames "
        "complementares.\n\n"
        "A audiometria de controle segue o exame \"AUD\".");
    return t;
}

Horario leHorarioExpediente(zk::data::Connection& c, int idEmpresa)
{
    const QVariantMap chave { { QStringLiteral("ID_EMPRESA"), idEmpresa } };
    Horario h;
    h.carregado = zk::data::loadRow(c, QStringLiteral("CLINICA"), chave, { QStringLiteral("HORARIO_EXPEDIENTE") });
    h.texto = h.carregado.value(QStringLiteral("HORARIO_EXPEDIENTE")).toString();
    return h;
}

void gravaHorarioExpediente(zk::data::Connection& c, int idEmpresa, Horario& horario, const QString& texto)
{
    const QVariantMap chave { { QStringLiteral("ID_EMPRESA"), idEmpresa } };
    zk::data::Transaction t(c);
    zk::data::requireUnchanged(
        c, QStringLiteral("CLINICA"), chave, horario.carregado, { QStringLiteral("HORARIO_EXPEDIENTE") });
    Sql::exec(c, QStringLiteral("UPDATE CLINICA SET HORARIO_EXPEDIENTE = :H WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("H"), texto }, { QStringLiteral("E"), idEmpresa } });
    t.commit();
    horario.texto = texto;
    horario.carregado.insert(QStringLiteral("HORARIO_EXPEDIENTE"), texto);
}

} // namespace RelatoriosExames::ProxPeriodico
