#include "medical_record/TiposFicha.h"

#include "core/GeralLookups.h"

namespace TiposFicha {

const QVector<TipoExame>& tiposExame()
{
    static const QVector<TipoExame> tipos = [] {
        const char* codigos[] = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "R", "P" };
        QVector<TipoExame> t;
        for (const char* c : codigos) {
            TipoExame x;
            x.codigo = QString::fromLatin1(c);
            x.descricao = Geral::RetornaDescExame(x.codigo);
            x.itemLista = x.descricao;
            x.ocupacional = t.size() <= 4;
            t.push_back(x);
        }
        t[6].itemLista = QStringLiteral("ESPORÁDICOS (SEM ASO)");
        t[9].itemLista = QStringLiteral("PCD (PNE)");
        t[12].itemLista = QStringLiteral("ANÁLISE PRELIMINAR DE RISCOS (APR)");
        return t;
    }();
    return tipos;
}

int posicaoLista(const QString& codigo)
{
    const auto& t = tiposExame();
    const QString c = codigo.trimmed();
    for (int i = 0; i < t.size(); ++i)
        if (t[i].codigo == c)
            return i;
    return -1;
}

std::optional<TipoExame> tipoExame(const QString& codigo)
{
    const int p = posicaoLista(codigo);
    if (p < 0)
        return std::nullopt;
    return tiposExame()[p];
}

QString codigoDaPosicao(int posicao)
{
    const auto& t = tiposExame();
    return posicao >= 0 && posicao < t.size() ? t[posicao].codigo : QString();
}

QString descricaoTipo(const QString& codigo)
{
    const auto t = tipoExame(codigo);
    return t ? t->descricao : QString();
}

bool ocupacional(const QString& codigo)
{
    const auto t = tipoExame(codigo);
    return t && t->ocupacional;
}

QString textoSituacao(const QString& situacao)
{
    const QString s = situacao.trimmed();
    if (s == QLatin1String("A"))
        return QStringLiteral("APTO");
    if (s == QLatin1String("I"))
        return QStringLiteral("INAPTO");
    if (s == QLatin1String("X"))
        return QStringLiteral("AGUARDANDO RESULTADO");
    if (s == QLatin1String("C"))
        return QStringLiteral("SEM ASO");
    static const QStringList concluso = { "V", "H", "G", "F", "N", "O" };
    if (!s.isEmpty() && concluso.contains(s))
        return QStringLiteral("CONCLUSO");
    return QString();
}

QString textoResultado(const QString& resultado)
{
    const QString r = resultado.trimmed();
    if (r == QLatin1String("N"))
        return QStringLiteral("Normal");
    if (r == QLatin1String("A"))
        return QStringLiteral("Alterado");
    if (r == QLatin1String("D"))
        return QStringLiteral("Não Realizado");
    if (r == QLatin1String("E"))
        return QStringLiteral("Externo");
    if (r == QLatin1String("T"))
        return QStringLiteral("NÃO AUTORIZADO (pelo empregador)");
    return QStringLiteral("Pendente");
}

Aptidoes leAptidoes(const QString& texto)
{
    Aptidoes a {};
    for (int k = 0; k < 17; ++k)
        a[k] = texto.mid(3 * k, 2) == QLatin1String("SS");
    return a;
}

QString gravaAptidoes(const Aptidoes& itens)
{
    QStringList partes;
    for (bool b : itens)
        partes << (b ? QStringLiteral("SS") : QStringLiteral("NN"));
    return partes.join(QLatin1Char('_'));
}

const QStringList& rotulosAptidoes()
{
    static const QStringList r = {
        QStringLiteral("Não mostrar Mensagem"),
        QStringLiteral("Apto para trabalhar em Altura"),
        QStringLiteral("Apto para trabalhar em Altura e Espaço Confinado"),
        QStringLiteral("Apto para trabalhar em Espaço Confinado"),
        QStringLiteral("Inapto para trabalho em altura"),
        QStringLiteral("Apto no exame de teste de equilíbrio Romberg"),
        QStringLiteral("Apto para operar máquinas móveis."),
        QStringLiteral("Apto para manipulação de alimentos"),
        QStringLiteral("Imprimir Laudo de Pessoas Com Deficiência (PCD)"),
        QStringLiteral("Apto para trabalhar com Eletricidade."),
        QStringLiteral("Apto a conduzir veículo"),
        QStringLiteral("Apto para trabalho a quente"),
        QStringLiteral("Apto para operar maquinas pesadas"),
        QStringLiteral("Apto a conduzir veículo de grabde porte"),
        QStringLiteral("Inapto para trabalhar com Eletricidade."),
        QStringLiteral("Apto Operação em Plataforma de Tráfego Aéreo"),
        QStringLiteral("Apto para Trabalho em Altura ( INTERNO )"),
    };
    return r;
}

} // namespace TiposFicha
