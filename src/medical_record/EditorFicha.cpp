/*
 * Turns an exam type code, or a few measured or typed values, into the choices a screen or a save
 * then carries out. The functions keep no state between calls beyond constant tables, so they can
 * be called alone and in any order. Type codes are compared as text after trimming: naoOcupacional
 * holds the list that ProcessaTipoExame relies on, while visibilidadeAptidoes and paginasVisiveis
 * test codes of their own, so a new type has to be considered in all three places.
 */
#include "medical_record/EditorFicha.h"

#include "core/GeralDatas.h"

#include <cmath>

namespace EditorFicha {

bool naoOcupacional(const QString& tipoExame)
{
    static const QStringList tipos = { QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("R"),
        QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("P") };
    // The match is exact after trimming, so an empty or unknown code, or a lower-case "r", counts
    // as occupational.
    return tipos.contains(tipoExame.trimmed());
}

bool ProcessaTipoExame(const QString& tipoExame, const QString& processo)
{
    if (processo == QStringLiteral("Gravação"))
        return true;
    static const QStringList ocupacionais = { QStringLiteral("AtualizaRiscos"),
        QStringLiteral("Consistencia Ficha Medica"), QStringLiteral("Lançamento de Riscos"),
        QStringLiteral("mostrar grade de impressão"), QStringLiteral("lançamento de exames") };
    // Names must match to the letter, accents and case included: "lançamento de exames" begins in
    // lower case, "Lançamento de Riscos" does not, and a misspelt name simply answers false.
    if (!ocupacionais.contains(processo))
        return false;
    return !naoOcupacional(tipoExame);
}

VisibilidadeAptidoes visibilidadeAptidoes(const QString& tipoExame, int demissionalAptoTrabAlt)
{
    const QString t = tipoExame.trimmed();
    VisibilidadeAptidoes v;
    if (t == QLatin1String("7") || t == QLatin1String("9")) {
        v.mensagemEAptidoes = false;
        v.laudoPCD = t == QLatin1String("9");
    } else
        v.mensagemEAptidoes = !(demissionalAptoTrabAlt > 0 && t == TiposFicha::kDemissional);
    return v;
}

Paginas paginasVisiveis(const QString& tipoExame, bool varianteY, int coordenacaoTipo)
{
    Paginas p;
    // The sub-page choices stay empty here, which tells the caller to leave those pages as they
    // are, not to hide them.
    if (varianteY)
        return p;
    const QString t = tipoExame.trimmed();
    auto semPcmso = [&p] {
        p.pcmso = false;
        p.baixaAutomatica = false;
    };
    auto soSubpaginas = [&p](bool conclusao, bool riscos, bool exames, bool observacoes, bool parceira) {
        p.conclusao = conclusao;
        p.riscos = riscos;
        p.exames = exames;
        p.observacoes = observacoes;
        p.parceira = parceira;
    };
    using A = Paginas::Ativa;
    using S = Paginas::SubAtiva;
    if (t == QLatin1String("5")) {
        soSubpaginas(false, false, false, true, false);
        p.observacaoAso = false;
        semPcmso();
        p.ativa = A::Anamnese;
        p.subAtiva = S::Observacoes;
    } else if (t == QLatin1String("9")) {
        p.anamnese = false;
        soSubpaginas(false, false, false, true, false);
        p.observacaoAso = false;
        p.tudoDeObservacoesPNE = false;
        semPcmso();
        p.ativa = A::Finalizacao;
        p.subAtiva = S::Observacoes;
    } else if (t == QLatin1String("7")) {
        p.anamnese = false;
        soSubpaginas(false, false, true, true, false);
        p.observacaoAso = false;
        semPcmso();
        p.ativa = A::Finalizacao;
        p.subAtiva = S::Observacoes;
    } else if (t == QLatin1String("8")) {
        p.dadosGerais = p.anamnese = p.finalizacao = false;
        p.homologacao = true;
        soSubpaginas(false, false, false, false, false);
        semPcmso();
        p.ativa = A::Homologacao;
    } else if (t == QLatin1String("A")) {
        p.dadosGerais = p.anamnese = p.finalizacao = false;
        soSubpaginas(false, false, false, false, false);
        semPcmso();
    } else if (t == QLatin1String("6") || t == QLatin1String("R")) {
        p.anamnese = false;
        soSubpaginas(false, false, true, false, false);
        semPcmso();
        p.subAtiva = S::Exames;
    } else if (t == QLatin1String("P")) {
        // As at first.
    } else {
        // The occupational types (and a code outside the table, which the
        // gates treat as occupational too).
        soSubpaginas(true, true, true, true, coordenacaoTipo == 2);
        p.tituloRiscos = true;
        p.pcmso = true;
    }
    return p;
}

int classeIMC(double indice)
{
    static const double limites[] = { 18.5, 25, 30, 35, 40, 50, 60 };
    // NaN compares false with every limit and would otherwise end as class 7.
    if (indice < 0 || std::isnan(indice))
        return -1;
    // Each limit is the first value of the next class: 24.9 stops at 25 and gives 1, 25 gives 2,
    // and 60 passes every limit and gives 7. An index of 0 gives class 0.
    for (int i = 0; i < 7; ++i)
        if (indice < limites[i])
            return i;
    return 7;
}

IMC CalculaIMC(double pesoKg, double alturaCm)
{
    IMC r;
    if (pesoKg > 0 && alturaCm > 0) {
        const double m = alturaCm / 100.0;
        r.indice = pesoKg / (m * m);
    }
    r.rotulo = QStringLiteral("IMC: ");
    if (r.indice > 0)
        r.rotulo += QString::number(std::llround(r.indice));
    // The class comes from the unrounded index: 70 kg at 170 cm gives 24.22, shown as 24 in class
    // 1, while 24.6 is shown as 25 and is still class 1.
    r.classe = classeIMC(r.indice);
    return r;
}

const std::array<QString, 8>& legendasIMC()
{
    static const std::array<QString, 8> l = { QStringLiteral("SUB"), QStringLiteral("NORMAL"), QStringLiteral("SOBRE"),
        QStringLiteral("OBESO TIPO 1"), QStringLiteral("OBESO TIPO 2"), QStringLiteral("OBESO MÓRBIDO"),
        QStringLiteral("SUPER OBESO\nMÓRBIDO"), QStringLiteral("SUPER SUPER\nOBESO MÓRBIDO") };
    return l;
}

QString textoIdade(const QDate& nascimento, const QDate& data)
{
    // The later date goes first here, the reverse of this function's own parameters.
    const int anos = Geral::CalculaIdadeAnos(data, nascimento);
    if (anos <= 0)
        return QString();
    if (anos == 1)
        return QStringLiteral("1 ano.");
    return QStringLiteral("%1 anos.").arg(anos);
}

std::optional<QString> textoCPF(const QString& cpf)
{
    const QString t = cpf.trimmed();
    if (t.size() != 11)
        return std::nullopt;
    // isDigit also accepts the digits of other scripts, hence the limit to ASCII.
    for (QChar ch : t)
        if (!ch.isDigit() || ch.unicode() > 127)
            return std::nullopt;
    return QStringLiteral("%1.%2.%3-%4").arg(t.mid(0, 3), t.mid(3, 3), t.mid(6, 3), t.mid(9, 2));
}

Restauracao restauraAptidoes(const QString& texto)
{
    Restauracao r;
    if (texto.trimmed().isEmpty())
        return r;
    const TiposFicha::Aptidoes a = TiposFicha::leAptidoes(texto);
    // There is no break, so the highest set item wins: with items 1 and 3 set, the choice is 3.
    // The statements follow as items 5 to 16.
    for (int k = 0; k < 5; ++k)
        if (a[k])
            r.mensagem = k;
    for (int k = 0; k < 12; ++k)
        r.marcadas[k] = a[5 + k];
    return r;
}

QDate dataConclusaoAposEscolha(const QString& situacao, const QDate& atual, const QDate& hoje)
{
    // A date already there is kept, so choosing "A" after "I" does not move the conclusion to
    // today.
    if (situacao == QLatin1String("A") || situacao == QLatin1String("I"))
        return atual.isValid() ? atual : hoje;
    return QDate();
}

QString statusAposEscolha(const QString& status, const QString& situacao)
{
    const bool decidido = situacao == QLatin1String("A") || situacao == QLatin1String("I");
    const bool esperando = status.isEmpty() || status == QLatin1String("N");
    // Works one way only: clearing the choice later leaves "S" standing.
    return decidido && esperando ? QStringLiteral("S") : status;
}

// Values 2 and 3 have no choice, and the group's fifth choice, 4, never comes from here, although
// restauraAptidoes can return it.
std::optional<int> escolhaMensagem(int obsAsoAptoTrabAlt)
{
    switch (obsAsoAptoTrabAlt) {
    case 1:
        return 0;
    case 4:
        return 1;
    case 5:
        return 2;
    case 6:
        return 3;
    default:
        return std::nullopt;
    }
}

} // namespace EditorFicha
