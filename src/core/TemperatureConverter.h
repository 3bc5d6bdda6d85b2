#pragma once

namespace quillmere {

// Converts temperatures between degrees Celsius and Fahrenheit.
class TemperatureConverter
{
public:
    static double celsiusToFahrenheit(double celsius) { return celsius * 9.0 / 5.0 + 32.0; }
    static double fahrenheitToCelsius(double fahrenheit) { return (fahrenheit - 32.0) * 5.0 / 9.0; }
};

} // namespace quillmere
