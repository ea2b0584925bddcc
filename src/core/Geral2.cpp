/*
 * Works out holidays and working days, and offers small text, file name and process helpers. The
 * date functions build on each other: ProxDiaUtil steps through DiaUtil, which asks Feriado, which
 * takes the movable holidays from BuscaPascoa. The only state kept between calls is the Easter
 * date of the last year asked, held separately for each thread.
 */
#include "core/Geral2.h"

#include "core/GeralTextos.h"
#include "platform/os/Folders.h"
#include "platform/os/Process.h"

#include <QRandomGenerator>

namespace Geral2 {

QString RetornaHoraMinutodeData(const QDateTime& dataHora)
{
    return dataHora.isValid() ? dataHora.time().toString(QStringLiteral("hh:mm")) : QString();
}

// The Gregorian Easter computation in integer arithmetic; x packs month and day together. For
// 2024: h = 4, l = 5, m = 0, so x = 123; 123 / 31 = 3 and 123 % 31 + 1 = 31, which is 31 March.
QDate BuscaPascoa(int ano)
{
    const int a = ano % 19, b = ano / 100, c = ano % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int x = h + l - 7 * m + 114;
    return QDate(ano, x / 31, (x % 31) + 1);
}

bool Feriado(const QDate& data)
{
    if (!data.isValid())
        return false;
    int ano = 0, mes = 0, dia = 0;
    data.getDate(&ano, &mes, &dia);
    // Each pair is day, then month.
    static const int fixos[][2]
        = { { 1, 1 }, { 21, 4 }, { 1, 5 }, { 7, 9 }, { 12, 10 }, { 2, 11 }, { 15, 11 }, { 25, 12 } };
    for (const auto& f : fixos) {
        if (dia == f[0] && mes == f[1])
            return true;
    }
    // Black Consciousness Day became a national holiday in 2024.
    if (dia == 20 && mes == 11 && ano >= 2024)
        return true;
    // Working-day walks ask about the same year many times in a row.
    thread_local int anoPascoa = 0;
    thread_local qint64 jdPascoa = 0;
    // A Julian day of 0 marks a cache that has not been filled yet.
    if (ano != anoPascoa || jdPascoa == 0) {
        jdPascoa = BuscaPascoa(ano).toJulianDay();
        anoPascoa = ano;
    }
    // Days from Easter: -47 is Carnival Tuesday, -2 Good Friday, 60 Corpus Christi. In 2024 they
    // fall on 13 February, 29 March and 30 May.
    const qint64 delta = data.toJulianDay() - jdPascoa;
    return delta == -47 || delta == -2 || delta == 0 || delta == 60;
}

bool DiaUtil(const QDate& data, bool trabalhaSabado)
{
    if (!data.isValid() || Feriado(data))
        return false;
    const int dia = data.dayOfWeek();
    return dia != Qt::Sunday && (trabalhaSabado || dia != Qt::Saturday);
}

QDate ProxDiaUtil(const QDate& data, bool trabalhaSabado)
{
    if (!data.isValid())
        return {};
    // The given day is never the answer, even when it is a working day. From Thursday 28 March
    // 2024 the result is Monday 1 April, or Saturday 30 March when Saturdays are worked.
    QDate d = data.addDays(1);
    while (!DiaUtil(d, trabalhaSabado))
        d = d.addDays(1);
    return d;
}

QString FindReplaceStr(const QString& antigo, const QString& novo, const QString& texto)
{
    return Geral::SearchAndReplace(texto, antigo, novo);
}

int ReversePos(const QString& sub, const QString& texto)
{
    if (sub.isEmpty())
        return 0;
    // An absent text gives -1 + 1 = 0; "bc" in "abcabc" gives 5.
    return static_cast<int>(texto.lastIndexOf(sub) + 1);
}

int Ocorrencias(const QString& sub, const QString& texto)
{
    // An empty search text would be found at the same place again and again, and the loop below
    // would not end.
    if (sub.isEmpty())
        return 0;
    int n = 0;
    for (qsizetype p = texto.indexOf(sub); p >= 0; p = texto.indexOf(sub, p + sub.size()))
        ++n;
    return n;
}

int ContarLetras(const QString& texto)
{
    int n = 0;
    for (const QChar c : texto) {
        if (c.isLetter())
            ++n;
    }
    return n;
}

bool LocalizaArray(const QStringList& lista, const QString& texto)
{
    return Geral::LocalizaArray(lista, texto);
}

QVariant IIf(const QVariant& condicao, const QVariant& a, const QVariant& b)
{
    // Both a and b are evaluated before the call, unlike with the ?: operator, so neither may
    // depend on the condition being met.
    return condicao.toBool() ? a : b;
}

int Max(int a, int b)
{
    return a > b ? a : b;
}

QString geraNome(int tamanho)
{
    static const QString alfabeto = QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString r;
    if (tamanho <= 0)
        return r;
    r.reserve(tamanho);
    for (int i = 0; i < tamanho; ++i)
        r.append(alfabeto.at(QRandomGenerator::global()->bounded(static_cast<int>(alfabeto.size()))));
    return r;
}

QString FormataCAEPF(const QString& digitos)
{
    // Digits are taken by position and not checked: short input leaves groups empty and anything
    // past the 14th character is dropped.
    return digitos.mid(0, 3) + u'.' + digitos.mid(3, 3) + u'.' + digitos.mid(6, 3) + u'/' + digitos.mid(9, 3) + u'-'
        + digitos.mid(12, 2);
}

QString Get_MeusDocumentos()
{
    return zk::os::documentsFolder();
}

bool TerminarProcesso(const QString& nome)
{
    if (!zk::os::isOwnProgram(nome))
        return false;
    zk::os::endOwnProcess(0);
}

void EncerraAplicacao()
{
    zk::os::endOwnProcess(0);
}

} // namespace Geral2
